/*
 * Flips a stored state on click and leaves the other pointer events to Selectable.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before the event, so a listener that sets the same state again returns early instead of
  // recursing.
  isOn_ = on;
  onValueChanged.Invoke(on);
}

bool Toggle::HandlesPointer(PointerEventType type) const {
  return type == PointerEventType::PointerClick || Selectable::HandlesPointer(type);
}

void Toggle::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  if (type != PointerEventType::PointerClick) {
    Selectable::OnPointerEvent(type, data);
    return;
  }
  // A click can arrive while the widget is not interactable, so it is checked here.
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Bind(ClassBinder<Toggle>& b) {
  b.Base<Selectable>();
  b.Field("isOn", &Toggle::isOn_);
  b.Field("onValueChanged", &Toggle::onValueChanged);
  b.Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
