#pragma once
// SmoothRotateHandler: turns its object to a yaw with its death volumes off, and switches them on
// again once the turn is done, so nobody dies on a platform that is still turning.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/RotationTween.h"

namespace game {

class SmoothRotateHandler : public engine::Script {
 public:
  float _duration = 2.f;
  engine::RotateMode _rotateMode = engine::RotateMode::Fast;
  std::vector<engine::Ref<engine::GameObject>> _deathColliders;

  void RotateTo(float target);
  void SetDeathCollider(bool enable);

  static void Bind(engine::ClassBinder<SmoothRotateHandler>& b);
};

}  // namespace game
