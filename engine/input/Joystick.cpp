/*
 * Turns pointer drags into a stick deflection. A press zeroes the running offset, a drag adds its
 * delta and rescales the sum, and a release recentres the stick. The stored deflection is only
 * clamped; the axis switches and dead zone are applied again at every read, so changing them takes
 * effect at once.
 */
#include "engine/input/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

const std::string& Joystick::joystickName() const { return joystickName_.empty() ? name() : joystickName_; }

float Joystick::Masked(float value, bool enabled) const {
  if (!enabled || std::fabs(value) < deadZone_) return 0.f;
  return value;
}

float Joystick::horizontal() const { return Masked(input_.x, horizontalEnabled_); }
float Joystick::vertical() const { return Masked(input_.y, verticalEnabled_); }

void Joystick::SetAxesEnabled(bool horizontalOn, bool verticalOn) {
  horizontalEnabled_ = horizontalOn;
  verticalEnabled_ = verticalOn;
}

// Divides by the length instead of clamping each axis, which keeps the direction: (3, 4) has
// length 5 and becomes (0.6, 0.8), while (0.3, 0.4) stays as it is.
void Joystick::SetInput(Vector2 deflection) {
  float len = std::sqrt(deflection.x * deflection.x + deflection.y * deflection.y);
  input_ = len > 1.f ? deflection / len : deflection;
}

bool Joystick::HandlesPointer(PointerEventType type) const {
  switch (type) {
    case PointerEventType::PointerDown:
    case PointerEventType::PointerUp:
    case PointerEventType::BeginDrag:
    case PointerEventType::Drag:
    case PointerEventType::EndDrag: return true;
    default: return false;
  }
}

void Joystick::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  switch (type) {
    case PointerEventType::PointerDown:
      dragOffset_ = {0.f, 0.f};
      SetPressed(true);
      break;
    case PointerEventType::Drag: {
      // The sum itself is not clamped: with a range of 50, a finger 80 pixels out must come back
      // 30 before the deflection drops below 1.
      dragOffset_ += data.delta;
      // A switched-off axis keeps the handle on the free one.
      Vector2 offset{horizontalEnabled_ ? dragOffset_.x : 0.f, verticalEnabled_ ? dragOffset_.y : 0.f};
      SetInput(handleRange_ > 0.f ? offset / handleRange_ : Vector2{0.f, 0.f});
      break;
    }
    case PointerEventType::PointerUp:
      SetPressed(false);
      SetInput({0.f, 0.f});
      break;
    default: break;
  }
}

void Joystick::EngineEnabled() {
  if (Input* in = Input::Current()) in->AddJoystick(this);
}

void Joystick::EngineDisabled() {
  OnScreenControl::EngineDisabled();
  // A stick switched off in mid-drag would otherwise keep its deflection and show it when switched
  // on again.
  SetInput({0.f, 0.f});
  if (Input* in = Input::Find()) in->RemoveJoystick(this);
}

// Input keeps raw pointers, so the entry must go before the object does.
void Joystick::EngineDestroyed() {
  if (Input* in = Input::Find()) in->RemoveJoystick(this);
}

void Joystick::Bind(ClassBinder<Joystick>& b) {
  b.Field("joystickName", &Joystick::joystickName_);
  b.Field("horizontalAxisName", &Joystick::horizontalAxisName_);
  b.Field("verticalAxisName", &Joystick::verticalAxisName_);
  b.Field("horizontalEnabled", &Joystick::horizontalEnabled_);
  b.Field("verticalEnabled", &Joystick::verticalEnabled_);
  b.Field("handleRange", &Joystick::handleRange_);
  b.Field("deadZone", &Joystick::deadZone_);
}

}  // namespace engine
