#pragma once
// An on/off switch: a click flips it; its change event fires only when the state changes.
#include "engine/reflect/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  SceneEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  static void Bind(ClassBinder<Toggle>& b);

 private:
  bool isOn_ = false;
};

}  // namespace engine
