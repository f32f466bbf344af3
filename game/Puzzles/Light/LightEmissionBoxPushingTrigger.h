#pragma once
// LightEmissionBoxPushingTrigger: a push side of a prism box. The push moves the box one cell, to
// the first allowed direction whose cell holds no box; the player only plays the push in place.
// A push with no free cell logs "Null Object" and moves nothing. Every push takes 2 s.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/DirectionPoint.h"
#include "game/Puzzles/Light/LightEmissionBoxHandler.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class LightEmissionBoxPushingTrigger : public PuzzleTriggerHandler {
 public:
  DirectionPoint directionPoint;
  engine::Ref<LightEmissionBoxHandler> lightEmissionBoxHandler;
  std::string startPushAnimName = "StartPushAndPull";
  std::string stopPushAnimName = "StopPushAndPull";

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  // The cell the next push would move the box to; none when no direction qualifies.
  engine::Transform* Target() const;

  static void Bind(engine::ClassBinder<LightEmissionBoxPushingTrigger>& b);

 private:
  engine::Routine Push(engine::Ref<engine::GameObject> player);
};

}  // namespace game
