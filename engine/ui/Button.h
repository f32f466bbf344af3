#pragma once
// A push button. Its click list holds the entries bound in the scene plus the listeners added in
// code; RemoveAllListeners clears only the latter. A click does nothing unless the button is
// interactable and shown.
#include "engine/reflect/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  SceneEvent<> onClick;

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  static void Bind(ClassBinder<Button>& b);
};

}  // namespace engine
