#pragma once
// WheelCarHandler: a wheel cart's record: the objects that carry its pulleys and whether one of
// them is being turned (its pulleys set and clear the flag).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class WheelCarHandler : public engine::Script {
 public:
  std::vector<engine::Ref<engine::GameObject>> RotatorObject;
  bool isCarEngage = false;

  static void Bind(engine::ClassBinder<WheelCarHandler>& b) {
    b.Field("RotatorObject", &WheelCarHandler::RotatorObject).Field("isCarEngage", &WheelCarHandler::isCarEngage);
  }
};

}  // namespace game
