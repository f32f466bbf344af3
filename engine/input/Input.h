#pragma once
// Device input as game code reads it, and the injection side that tests and play scripts drive.
//
// Guarantees: every value game code reads is the one sampled at the start of the current frame,
// so reads agree within a frame wherever they happen. Down and up edges are true only in the frame
// in which the change is seen. Nothing injected is lost: a press and release made between two
// frames show as down in the first frame and up in the next (at most one flip of a button per
// frame; later changes wait for the following frames).
//
// How: injections are queued; OnFrameStart (running before physics) applies the queue, computes
// the edges, the touch phases and the smoothed axes. Buttons are held by sources (the injection
// side, each touch button), so two sources holding one name do not release each other.
//
// Data: named axes (injected value, raw and smoothed), named buttons, keys, mouse buttons, mouse
// position and scroll, fingers, acceleration and the live on-screen joysticks. One instance per
// Engine (Engine::System<Input>()), so every test starts with nothing held.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Joystick;

class Input : public EngineSystem {
 public:
  // Smoothed axes move towards the raw value at this many units per real second (and back to 0
  // at the same rate); a reversal snaps through 0 first.
  static constexpr float kAxisSensitivity = 3.f;

  // --- Reads (game code) ---
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By name (see KeyCodeFromName); an unknown name logs a warning and reads false.
  static bool GetKey(std::string_view keyName);
  static bool GetKeyDown(std::string_view keyName);
  static bool GetKeyUp(std::string_view keyName);
  static bool anyKeyDown();
  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();
  static int touchCount();
  // Out of range logs an error and gives an empty touch.
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();
  static Vector3 acceleration();
  // The live (active and enabled) on-screen joystick of that name, or none.
  static Joystick* FindJoystick(std::string_view name);

  // --- Injection (tests, play scripts); seen from the next frame on ---
  static void SetAxis(std::string_view name, float value);
  static void PressButton(std::string_view name);
  static void ReleaseButton(std::string_view name);
  static void TapButton(std::string_view name);  // press now, release one frame later
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void TapKey(KeyCode key);
  // By name; false (and a warning) for an unknown key name.
  static bool PressKey(std::string_view keyName);
  static bool ReleaseKey(std::string_view keyName);
  static bool TapKey(std::string_view keyName);
  static void SetMousePosition(Vector2 position);
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  static void ScrollMouse(Vector2 delta);  // adds to the next frame's scroll delta
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId);
  static void SetAcceleration(Vector3 value);
  // Deflects the named live joystick (as a drag would, without a pointer); false when none.
  static bool SetJoystick(std::string_view name, Vector2 value);

  // --- Engine side ---
  // The Input of the current engine (made on first use); nullptr without an engine.
  static Input* Current();
  // The existing one only, for code that lets go of input (nothing to undo without one).
  static Input* Find();
  // A button held by a given source (a touch button passes itself).
  void QueueButton(const void* source, std::string_view name, bool held);
  void AddJoystick(Joystick* j);
  void RemoveJoystick(Joystick* j);

  // Runs before the physics steps and Update, where game code reads input. (Default order, so
  // that making it on first use in the middle of a phase does not shift the systems already
  // running.)
  void OnFrameStart() override;

 private:
  // A held/released switch with sources and a queue of changes.
  struct Switch {
    std::set<const void*> holders;
    std::deque<std::pair<const void*, bool>> pending;
    bool held = false, down = false, up = false;
    void Queue(const void* source, bool on) { pending.emplace_back(source, on); }
    void Sample();
  };
  struct Axis {
    float injected = 0.f;
    float raw = 0.f;
    float smooth = 0.f;
  };
  struct Finger {
    enum class Kind { Down, Move, Up };
    struct Change {
      Kind kind;
      Vector2 position;
    };
    bool active = false;
    bool ended = false;
    Vector2 position{0.f, 0.f};
    Vector2 delta{0.f, 0.f};
    TouchPhase phase = TouchPhase::Began;
    long long order = 0;
    std::deque<Change> pending;
    void Sample();
  };

  const Switch* FindSwitch(const std::map<std::string, Switch, std::less<>>& m, std::string_view name) const;
  Switch& SwitchOf(std::map<std::string, Switch, std::less<>>& m, std::string_view name);
  static std::string KeyName(KeyCode key) { return KeyCodeName(key); }
  void QueueFinger(int fingerId, Finger::Kind kind, Vector2 position);
  void SampleAxes();

  std::map<std::string, Axis, std::less<>> axes_;
  std::map<std::string, float, std::less<>> pendingAxes_;
  std::map<std::string, Switch, std::less<>> buttons_;
  std::map<std::string, Switch, std::less<>> keys_;
  std::map<std::string, Switch, std::less<>> mouseButtons_;
  std::map<int, Finger> fingers_;
  long long nextFingerOrder_ = 0;
  Vector2 mousePosition_{0.f, 0.f}, pendingMousePosition_{0.f, 0.f};
  Vector2 scroll_{0.f, 0.f}, pendingScroll_{0.f, 0.f};
  Vector3 acceleration_{0.f, 0.f, 0.f}, pendingAcceleration_{0.f, 0.f, 0.f};
  std::vector<Joystick*> joysticks_;
};

}  // namespace engine
