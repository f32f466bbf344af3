#pragma once
// What a play script needs from the UI and input platform: clicks, presses and drags on widgets
// by object path, axes, keys, tilt and touches. The runner talks to this interface only; the
// executable gives it the implementation over the platform's pointer driver and input.
#include <string>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;

class ScriptInputDriver {
 public:
  enum class Outcome {
    Done,
    UnknownTarget,  // no object at the path: bad input
    Refused,        // the object is there but cannot take it (hidden, blocked, not interactable)
  };
  struct Result {
    Outcome outcome = Outcome::Done;
    std::string message;
  };

  virtual ~ScriptInputDriver() = default;
  virtual Result Click(const std::string& path) = 0;
  virtual Result Press(const std::string& path) = 0;
  virtual Result Release() = 0;
  // A drag on the widget at `path`: begin, moves by pixel deltas, end (no click after it).
  virtual Result BeginDrag(const std::string& path) = 0;
  virtual Result DragBy(Vector2 delta) = 0;
  virtual Result EndDrag() = 0;
  virtual void SetAxis(const std::string& axis, float value) = 0;
  virtual bool IsKeyName(const std::string& key) const = 0;
  virtual void SetKey(const std::string& key, bool held) = 0;
  virtual Vector3 acceleration() const = 0;
  virtual void SetAcceleration(const Vector3& value) = 0;
  virtual void TouchDown(int finger, Vector2 position) = 0;
  virtual void TouchMove(int finger, Vector2 position) = 0;
  virtual void TouchUp(int finger) = 0;
  // An active object the screen still does not show (a widget on a switched-off canvas): waits
  // for an object to show or hide go by what a player sees.
  virtual bool Hidden(const GameObject& /*go*/) const { return false; }
};

}  // namespace engine
