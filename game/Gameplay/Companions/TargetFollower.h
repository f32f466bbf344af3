#pragma once
// TargetFollower: keeps its object above a target at a fixed height, after each frame's updates;
// in its delayed mode (isInstantiateWork) it waits `delay` seconds of real time, counted only in
// frames at full speed or faster, then glides after the target until the mode is switched off.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class TargetFollower : public engine::Script {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 offset{0.f, 7.5f, 0.f};
  float yAxis = 0.f;
  bool isInstantiateWork = false;
  float delay = 0.f;
  float lerpSpeed = 0.5f;
  bool isFollowing = false;

  void Start() override;
  void LateUpdate() override;
  engine::Routine FollowAfterDelay();

  static void Bind(engine::ClassBinder<TargetFollower>& b);
};

}  // namespace game
