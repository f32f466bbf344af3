#pragma once
// Base of the on-screen touch controls (joysticks and touch buttons): a behaviour that takes
// pointer events and knows whether a finger holds it. A control that is switched off lets go.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class OnScreenControl : public Behaviour, public PointerHandler {
 public:
  bool pressed() const { return pressed_; }

 protected:
  // Called when the hold starts and ends (pointer down/up, or the control switched off).
  virtual void OnPressChanged(bool /*pressed*/) {}
  void SetPressed(bool on);
  void EngineDisabled() override { SetPressed(false); }

 private:
  bool pressed_ = false;
};

}  // namespace engine
