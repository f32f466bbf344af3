#pragma once
// Base of the widgets a user operates (buttons, toggles, sliders): an interactable flag, combined
// with the canvas groups above, and the pressed state while a pointer holds it.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Selectable : public Behaviour, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The own flag and every canvas group above allow it, and the widget is live.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  static void Bind(ClassBinder<Selectable>& b);

 protected:
  void EngineDisabled() override { pressed_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
