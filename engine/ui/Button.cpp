/*
 * Invokes onClick for a pointer click on an interactable button and leaves the other pointer
 * events to Selectable.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::HandlesPointer(PointerEventType type) const {
  // Clicks are claimed even while the button is not interactable; OnPointerEvent then drops them.
  return type == PointerEventType::PointerClick || Selectable::HandlesPointer(type);
}

void Button::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  if (type != PointerEventType::PointerClick) {
    Selectable::OnPointerEvent(type, data);
    return;
  }
  if (IsInteractable()) onClick.Invoke();
}

void Button::Bind(ClassBinder<Button>& b) {
  b.Base<Selectable>();
  b.Field("onClick", &Button::onClick);
}

}  // namespace engine
