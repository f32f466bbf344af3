/*
 * Tracks whether a pointer holds the widget and whether it may be operated. Derived widgets extend
 * HandlesPointer with their own events and pass the rest back here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Switching off drops a press in progress; switching on again does not restore it.
  if (!on) pressed_ = false;
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::HandlesPointer(PointerEventType type) const {
  switch (type) {
    case PointerEventType::PointerDown:
    case PointerEventType::PointerUp:
    case PointerEventType::PointerEnter:
    case PointerEventType::PointerExit: return true;
    default: return false;
  }
}

void Selectable::OnPointerEvent(PointerEventType type, const PointerEventData&) {
  // A press counts only if the widget was interactable at pointer down, while pointer up clears it
  // unconditionally.
  if (type == PointerEventType::PointerDown) pressed_ = IsInteractable();
  else if (type == PointerEventType::PointerUp) pressed_ = false;
}

void Selectable::Bind(ClassBinder<Selectable>& b) {
  b.Field("interactable", &Selectable::interactable_);
  b.Method("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace engine
