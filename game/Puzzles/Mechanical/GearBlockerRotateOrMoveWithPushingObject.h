#pragma once
// GearBlockerRotateOrMoveWithPushingObject: follower transforms that turn with an L-shaped handle,
// continuously (no limit) or in steps at full deflection. The step limit test takes the unit input,
// not the step, as the levels were tuned with: a step may end up to one step past a limit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/TransformObjectProperties.h"

namespace game {

class LShapeRotator;

class GearBlockerRotateOrMoveWithPushingObject : public engine::Script {
 public:
  struct LockBaseTransformProperties {
    TransformObjectProperties TransformObjects;
    static void Bind(engine::ClassBinder<LockBaseTransformProperties>& b) {
      b.Field("TransformObjects", &LockBaseTransformProperties::TransformObjects);
    }
  };

  std::vector<LockBaseTransformProperties> lockBaseTransformProperties;
  engine::Ref<LShapeRotator> lShapeRotator;

  void OnSubscribeEvent();
  void HandleObjectRotated(float amount);
  void OnDestroy() override;

  static void Bind(engine::ClassBinder<GearBlockerRotateOrMoveWithPushingObject>& b);

 private:
  engine::Routine RotateSmoothly(int index, float amount);
  std::vector<engine::EventHandle> subscriptions_;
};

}  // namespace game
