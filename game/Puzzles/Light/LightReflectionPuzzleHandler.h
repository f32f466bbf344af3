#pragma once
// LightReflectionPuzzleHandler: the receiver room, solved when every container is lit at a moment
// the water is frozen: the mirror holds end, the plates glow, the final light comes on, the doors
// open and the exit switches on.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"
#include "game/Puzzles/Light/LightReflectionCountainer.h"
#include "game/Puzzles/Light/MirrorTriggerHandler.h"

namespace game {

class LightReflectionPuzzleHandler : public engine::Script {
 public:
  std::vector<engine::Ref<LightReflectionCountainer>> containers;
  std::vector<engine::Ref<MirrorTriggerHandler>> mirrorTriggerHandlers;
  engine::Ref<engine::GameObject> finalLight, virtualCamera, doorRight, doorLeft;
  bool hasCompleted = false;
  engine::Ref<engine::Material> statuePuzzlePlateMat;

  void OnEnable() override;
  void OnDisable() override;
  void CheckPuzzleCompletion();

  static void Bind(engine::ClassBinder<LightReflectionPuzzleHandler>& b);

 private:
  void OnWater();
  engine::Routine Completion();
  engine::EventHandle frozen_ = 0, unfrozen_ = 0;
};

}  // namespace game
