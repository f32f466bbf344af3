#pragma once
// An on-screen touch button: holding it holds the named input button (Input::GetButton and its
// down/up edges), alongside any key or injected press of the same name. Switching it off while
// held releases it.
#include <string>

#include "engine/input/OnScreenControl.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class TouchButton : public OnScreenControl {
 public:
  const std::string& buttonName() const { return buttonName_; }
  void SetButtonName(std::string n);

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  static void Bind(ClassBinder<TouchButton>& b);

 protected:
  void OnPressChanged(bool pressed) override;
  void EngineDestroyed() override;

 private:
  std::string buttonName_;
};

}  // namespace engine
