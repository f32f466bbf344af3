#pragma once
// LightBeamPuzzleHandler: the counter of the light-beam statue puzzle: plates the beam reached and
// sheets pushed over. Full lights switch the emitter off (and, as an interaction, run the door
// shot); all statues down play the timeline and open the doors. Counts only grow, and each check
// compares for equality, so each finale starts at most once.
#include "engine/anim/TimelineDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class LightBeamPuzzleHandler : public engine::Script {
 public:
  int LightEmitCount = 0;
  int StatueBreakCount = 0;
  engine::Ref<engine::GameObject> rayEmitPoint;
  engine::Ref<engine::TimelineDirector> puzzleCompletionTimeline;
  engine::Ref<engine::GameObject> doorLeftTween, doorRightTween;
  engine::Ref<engine::GameObject> levelCompletionVirtualCamera;
  engine::Ref<engine::GameObject> lightBeamObject;
  int MaxLightsToEmit = 3;
  int MaxStatueToBreak = 3;
  bool UseAsInteraction = false;
  engine::Ref<engine::GameObject> BlastParticles, RingParticles;

  void CheckLightBeamEmitterCount();
  void CheckStatueBreakCount();

  static void Bind(engine::ClassBinder<LightBeamPuzzleHandler>& b);

 private:
  engine::Routine InteractionShot();
  engine::Routine StatueFinale();
  void ShowLightShaftMesh(bool on);
};

}  // namespace game
