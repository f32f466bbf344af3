#pragma once
// NamedInput: one input of the character package, named for the keyboard, a gamepad and the
// phone's on-screen controls. Its use flag locks it: a locked input reads 0 and never reports a
// press, so game code can take single inputs away from a character and give them back.
//
// A keyboard name that is a key (see KeyCodeFromName) reads that key; any other name reads the
// input button (or axis) of that name. An axis reads the largest deflection among its names.
#include <string>

#include "engine/reflect/ClassBinder.h"

namespace engine {

struct NamedInput {
  std::string keyboard;
  std::string joystick;
  std::string mobile;
  bool useInput = true;

  NamedInput() = default;
  NamedInput(std::string keyboardName, std::string joystickName, std::string mobileName)
      : keyboard(std::move(keyboardName)), joystick(std::move(joystickName)), mobile(std::move(mobileName)) {}

  bool GetButton() const;
  bool GetButtonDown() const;
  bool GetButtonUp() const;
  float GetAxis() const;
  float GetAxisRaw() const;

  static void Bind(ClassBinder<NamedInput>& b);
};

}  // namespace engine
