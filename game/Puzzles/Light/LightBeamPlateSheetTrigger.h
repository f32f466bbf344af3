#pragma once
// LightBeamPlateSheetTrigger: a sheet a player pushes over, dropping its statues. The count goes
// up at the start of the push and is checked at its end; the sheet's object goes off with the
// push, so each sheet counts once. Started without a player (`DoActionA`), the player's own steps
// (input locks, walk-on, animator states) are skipped and only the sheet falls.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/LightBeamPuzzleHandler.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class LightBeamPlateSheetTrigger : public PuzzleComponent {
 public:
  std::string startPushAnimName = "StartPushAndPull";
  std::string stopPushAnimName = "StopPushAndPull";
  engine::Ref<engine::GameObject> plateSheet;
  engine::Ref<engine::Transform> playerTransform;
  std::vector<engine::Ref<engine::Rigidbody>> statueRigidbody;
  engine::Ref<engine::GameObject> _virtualCamera;
  engine::Ref<LightBeamPuzzleHandler> lightBeamPuzzleHandler;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void DoActionA();

  static void Bind(engine::ClassBinder<LightBeamPlateSheetTrigger>& b);

 private:
  // `player` none: the sheet alone.
  engine::Routine Push(engine::Ref<engine::GameObject> player);
};

}  // namespace game
