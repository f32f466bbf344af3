/*
 * Carries a finger's hold over to a named input button, with itself as the source; an empty name
 * queues nothing.
 */
#include "engine/input/TouchButton.h"

#include "engine/input/Input.h"

namespace engine {

void TouchButton::SetButtonName(std::string n) {
  // The release must go out under the old name before the new one is pressed, or the old button
  // would stay held by this source.
  if (pressed()) {
    SetPressed(false);
    buttonName_ = std::move(n);
    SetPressed(true);
  } else {
    buttonName_ = std::move(n);
  }
}

bool TouchButton::HandlesPointer(PointerEventType type) const {
  return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp;
}

void TouchButton::OnPointerEvent(PointerEventType type, const PointerEventData&) {
  SetPressed(type == PointerEventType::PointerDown);
}

void TouchButton::OnPressChanged(bool pressed) {
  if (buttonName_.empty()) return;
  Input* in = pressed ? Input::Current() : Input::Find();
  if (in) in->QueueButton(this, buttonName_, pressed);
}

void TouchButton::EngineDestroyed() { SetPressed(false); }

void TouchButton::Bind(ClassBinder<TouchButton>& b) { b.Field("buttonName", &TouchButton::buttonName_); }

}  // namespace engine
