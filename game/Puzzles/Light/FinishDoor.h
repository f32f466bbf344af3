#pragma once
// FinishDoor: the exit walk of the laser box room: the player turns to its mark and walks along
// world X for 2 s with the exit animation.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class FinishDoor : public engine::Script {
 public:
  engine::Ref<engine::Transform> _goToPos;
  engine::Ref<engine::Transform> _player;
  engine::Ref<engine::Animator> _playerAnimator;
  bool isDoorTriggered = false;

  void DoAction();
  void FinishLevel();
  void Update() override;

  static void Bind(engine::ClassBinder<FinishDoor>& b);
};

}  // namespace game
