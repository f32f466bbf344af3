#pragma once
// ChairliftRotator: runs a chairlift's auto-rotations while its pulley is being turned and stops
// them when the pulley's input is 0. Without a pulley it does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/AutoRotation.h"

namespace game {

class PullyRotatorController;

class ChairliftRotator : public engine::Script {
 public:
  std::vector<engine::Ref<engine::AutoRotation>> autoRotators;
  engine::Ref<PullyRotatorController> pullyRotatorController;

  void DoAction();

  static void Bind(engine::ClassBinder<ChairliftRotator>& b);
};

}  // namespace game
