#pragma once
// MainLaserMirrorHandler: the lock mark's finale, run once when the beam first reaches it: every
// mirror handle let go and shut, the fence door kept open, the door shot with its effects, then
// the level's exit switched on and the emitter off.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/MirrorTriggerHandler.h"
#include "game/Puzzles/Mechanical/FenceGateTriggerButton.h"

namespace game {

class MainLaserMirrorHandler : public engine::Script {
 public:
  engine::Ref<engine::GameObject> explosionEffect, ringEffect, doorLeft, doorRight;
  engine::Ref<engine::GameObject> levelCompletionDoorCamera;
  engine::Ref<engine::GameObject> laserMirror;
  engine::Ref<engine::GameObject> beamEmit;
  engine::Ref<FenceGateTriggerButton> fenceGateTrigger;
  std::vector<engine::Ref<MirrorTriggerHandler>> LastMirror;

  // The finale; the beam starts it on itself (`host`), so it runs there.
  engine::Routine DoAction();

  static void Bind(engine::ClassBinder<MainLaserMirrorHandler>& b);
};

}  // namespace game
