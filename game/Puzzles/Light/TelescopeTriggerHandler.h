#pragma once
// TelescopeTriggerHandler: the place at a telescope. Stepping on it shows the ring control pad
// with the telescope overlay in own-handler mode: the pad's four buttons aim this telescope while
// held, and the pad's action button leaves. The beam goes on at the first use and stays on.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class SignMatchUIPanel;
class TelescopeLightSource;

class TelescopeTriggerHandler : public PuzzleComponent {
 public:
  engine::Ref<TelescopeLightSource> telescopeLightSource;
  engine::Ref<engine::GameObject> virtualCamera;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  // The ring control pad of the gameplay screen (none without a hub) ...
  static SignMatchUIPanel* Pad();
  // ... shown in own-handler mode.
  static SignMatchUIPanel* ShowPadForOwnHandlers();

  static void Bind(engine::ClassBinder<TelescopeTriggerHandler>& b);

 private:
  engine::Routine Enter();
  engine::Routine BindControls();
  engine::Routine Leave();
};

}  // namespace game
