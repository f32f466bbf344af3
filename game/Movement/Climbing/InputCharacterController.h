#pragma once
// InputCharacterController: the rig's inputs of one frame: the movement vector (from the package
// controller, or from the raw stick axes while a hang locks the package's input) and the rig's
// two buttons, jump ("M") and drop ("N"), as presses of this frame.
//
// The raw stick axes are read through `horizontalInput` and `verticallInput` ("Horizontal" and
// "Vertical" unless the scene names its player's own joystick axes).
#include "engine/character/CharacterInput.h"
#include "engine/character/NamedInput.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game::Climbing {

class InputCharacterController : public engine::Script {
 public:
  engine::Ref<engine::CharacterInput> tpInput;
  bool isLocked = false;
  engine::NamedInput dropInput{"N", "N", "N"};
  engine::NamedInput jumpInput{"M", "M", "M"};
  engine::NamedInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  engine::NamedInput verticallInput{"Vertical", "LeftAnalogVertical", "Vertical"};
  engine::Vector2 movement{0.f, 0.f};
  bool run = false;
  bool jump = false;
  bool drop = false;

  void ToggleRun();

  void Start() override;
  void Update() override;

  static void Bind(engine::ClassBinder<InputCharacterController>& b);
};

}  // namespace game::Climbing
