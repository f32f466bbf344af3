#pragma once
// An on-screen joystick: a deflection in the unit circle from a drag (or injected by name), read
// as horizontal and vertical values. Each axis can be switched off (it then reads 0 and the stick
// moves only along the other), as the puzzles do to offer one axis. While live, the joystick also
// feeds its values into the named input axes (Input::GetAxis), "Horizontal" and "Vertical" by
// default.
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/input/OnScreenControl.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Joystick : public OnScreenControl {
 public:
  // The name tests and scripts use; the object's name when the field is empty.
  const std::string& joystickName() const;
  const std::string& horizontalAxisName() const { return horizontalAxisName_; }
  const std::string& verticalAxisName() const { return verticalAxisName_; }

  float horizontal() const;
  float vertical() const;
  Vector2 direction() const { return {horizontal(), vertical()}; }

  bool horizontalEnabled() const { return horizontalEnabled_; }
  bool verticalEnabled() const { return verticalEnabled_; }
  void SetHorizontalEnabled(bool on) { horizontalEnabled_ = on; }
  void SetVerticalEnabled(bool on) { verticalEnabled_ = on; }
  void SetAxesEnabled(bool horizontalOn, bool verticalOn);

  // Drag distance in pixels that gives full deflection.
  float handleRange() const { return handleRange_; }
  void SetHandleRange(float pixels) { handleRange_ = pixels; }
  // Per-axis values below this magnitude read 0.
  float deadZone() const { return deadZone_; }
  void SetDeadZone(float d) { deadZone_ = d; }

  // The deflection before the axis switches, clamped to the unit circle.
  Vector2 input() const { return input_; }
  void SetInput(Vector2 deflection);

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  static void Bind(ClassBinder<Joystick>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;
  void EngineDestroyed() override;

 private:
  float Masked(float value, bool enabled) const;

  std::string joystickName_;
  std::string horizontalAxisName_ = "Horizontal";
  std::string verticalAxisName_ = "Vertical";
  bool horizontalEnabled_ = true;
  bool verticalEnabled_ = true;
  float handleRange_ = 50.f;
  float deadZone_ = 0.f;
  Vector2 input_{0.f, 0.f};
  Vector2 dragOffset_{0.f, 0.f};
};

}  // namespace engine
