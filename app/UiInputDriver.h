#pragma once
// The play script's input over the platform's pointer driver (clicks, presses and drags on
// widgets by object path) and its input injection (axes, keys, tilt, touches). Header-only so that the
// device library itself never depends on the UI library; the executable and the runner's tests
// include it.
#include "engine/device/ScriptInputDriver.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDriver.h"

namespace engine {

class UiInputDriver : public ScriptInputDriver {
 public:
  Result Click(const std::string& path) override { return From(PointerDriver::Click(path)); }
  Result Press(const std::string& path) override { return From(PointerDriver::Press(path)); }
  Result Release() override { return From(PointerDriver::Release()); }
  Result BeginDrag(const std::string& path) override { return From(PointerDriver::BeginDrag(path)); }
  Result DragBy(Vector2 delta) override { return From(PointerDriver::DragBy(delta)); }
  Result EndDrag() override { return From(PointerDriver::EndDrag()); }
  void SetAxis(const std::string& axis, float value) override { Input::SetAxis(axis, value); }
  bool IsKeyName(const std::string& key) const override { return KeyCodeFromName(key).has_value(); }
  void SetKey(const std::string& key, bool held) override {
    if (held) Input::PressKey(std::string_view(key));
    else Input::ReleaseKey(std::string_view(key));
  }
  Vector3 acceleration() const override { return Input::acceleration(); }
  void SetAcceleration(const Vector3& value) override { Input::SetAcceleration(value); }
  void TouchDown(int finger, Vector2 position) override { Input::TouchDown(finger, position); }
  void TouchMove(int finger, Vector2 position) override { Input::TouchMove(finger, position); }
  void TouchUp(int finger) override { Input::TouchUp(finger); }
  bool Hidden(const GameObject& go) const override {
    for (const GameObject* g = &go; g; g = g->Parent())
      for (Canvas* c : g->GetComponents<Canvas>())
        if (!c->enabled()) return true;
    return false;
  }

 private:
  static Result From(const PointerDriver::Result& r) {
    if (r.ok()) return {};
    Outcome o = r.status == PointerDriver::Status::NotFound ? Outcome::UnknownTarget : Outcome::Refused;
    return {o, r.message};
  }
};

}  // namespace engine
