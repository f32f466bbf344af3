#pragma once
// StatuePlateHandler: a plate the beam lights. It counts once (its collider goes off at once, so
// the beam passes it from then on), plays its shot, and at the shot's end lets go of every pulley
// that is driving a wheel car and hides its handle.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/LightBeamPuzzleHandler.h"

namespace game {

class StatuePlateHandler : public engine::Script {
 public:
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::Animator> plateAnimation;
  engine::Ref<LightBeamPuzzleHandler> lightBeamPuzzleHandler;
  std::vector<engine::Ref<engine::GameObject>> wheelCars;

  // The plate's routine; the beam starts it on itself.
  engine::Routine DoAction();

  static void Bind(engine::ClassBinder<StatuePlateHandler>& b);
};

}  // namespace game
