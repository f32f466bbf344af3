#pragma once
// ButtonsWaterHandler: two buttons that, held at the same time, switch the water objects on. The
// pair is armed again as soon as either is released; nothing here switches the water off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ButtonTrigger;

class ButtonsWaterHandler : public engine::Script {
 public:
  engine::Ref<ButtonTrigger> button1;
  engine::Ref<ButtonTrigger> button2;
  std::vector<engine::Ref<engine::GameObject>> waterObjects;
  bool actionDone = false;

  void CheckButtons();
  void PerformAction();

  static void Bind(engine::ClassBinder<ButtonsWaterHandler>& b);
};

}  // namespace game
