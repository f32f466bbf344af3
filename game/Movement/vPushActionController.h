#pragma once
// vPushActionController: the push controller on each character. So far it holds what the
// tutorial and the carry code read of it: the two hold points, the stick direction of a running
// push, and its event lists (start, finish = the release, point found, point lost). The push mode
// itself (probe, enter, moving the object) is still to come; Release ends a push from outside.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class vPushActionController : public engine::Script {
 public:
  engine::Ref<engine::Transform> blockTransform;
  engine::Ref<engine::Transform> stoneTransform;
  engine::SceneEvent<> onStart;
  engine::SceneEvent<> onFinish;
  engine::SceneEvent<> onFindObject;
  engine::SceneEvent<> onLostObject;
  // The stick direction in the push point's space while pushing; zero otherwise.
  engine::Vector3 inputDirection{0.f, 0.f, 0.f};
  bool isPushingPulling = false;

  bool IsPushingPulling() const { return isPushingPulling; }
  // Ends a running push: the direction drops to zero and onFinish is raised once.
  void Release();

  static void Bind(engine::ClassBinder<vPushActionController>& b);
};

}  // namespace game
