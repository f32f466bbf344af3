#include "game/Movement/vPushActionController.h"

namespace game {

void vPushActionController::Release() {
  if (!isPushingPulling) return;
  isPushingPulling = false;
  inputDirection = engine::Vector3(0.f, 0.f, 0.f);
  onFinish.Invoke();
}

void vPushActionController::Bind(engine::ClassBinder<vPushActionController>& b) {
  using C = vPushActionController;
  b.Field("blockTransform", &C::blockTransform)
      .Field("stoneTransform", &C::stoneTransform)
      .Field("onStart", &C::onStart)
      .Field("onFinish", &C::onFinish)
      .Field("onFindObject", &C::onFindObject)
      .Field("onLostObject", &C::onLostObject)
      .Method("Release", &C::Release);
}

}  // namespace game
