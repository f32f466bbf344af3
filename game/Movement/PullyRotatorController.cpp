#include "game/Movement/PullyRotatorController.h"

namespace game {

engine::Routine PullyRotatorController::PullyControllerDisable(engine::GameObject*) {
  InputVertical = 0.f;
  isPullyControllerEnabled = false;
  co_await engine::WaitForSeconds(0.5f);
}

}  // namespace game
