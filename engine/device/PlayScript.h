#pragma once
// A play script: the timed and awaited steps that drive a run of the game, read strictly from
// JSON (content/scripts/*.json):
//   {"name": "...", "device": "default", "start": {...}, "steps": [ {"wait": 2}, {"click": "Canvas/Play"}, ... ]}
// {"relaunch": {}} ends the game as on quit and starts it again from the first scene with the
// store as it was left; {"relaunch": {"prefs": {...}}} first changes the store (a JSON record
// given as an object is merged into the stored record field by field).
// The optional start header says where the run begins: "prefs" (key: value) is the saved store to
// begin with, "season" and "level" (always together) a level to enter; see PlaySession.
// Each step has one action key, optional "at" (absolute unscaled seconds: the step waits until
// then), "timeout" for awaited steps and "note". A tap ({"tap": [x, y]}) is one touch at a screen
// point, down for one frame. Anything unknown or of the wrong type is an
// InputError naming the file, the step and the fault.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/device/JsonFields.h"

namespace engine {

class PlayScript {
 public:
  enum class Kind {
    Wait, Load, WaitLog, WaitLogPart, WaitScene, WaitActive, WaitInactive, WaitNear,
    Click, Hold, Drag, Axis, Key, Tilt, Pinch, Tap, Device,
    ExpectLog, ExpectLogPart, ExpectScene, ExpectEvent, ExpectPref, ExpectQuit, Relaunch,
  };
  struct Step {
    Kind kind = Kind::Wait;
    int number = 0;     // 1-based
    std::string where;  // "<file>: step <n> (<kind>)"
    std::optional<double> at;
    double seconds = 0;    // wait, hold, drag, axis, key, tilt, pinch
    double timeout = 30;   // awaited steps
    std::string text;      // log text, scene, path, axis, key, event or prefs key
    std::string other;     // waitNear: the path of the object to come near
    float within = 0;      // waitNear: distance
    float value = 0;       // axis
    Vector3 vector{0.f, 0.f, 0.f};  // tilt
    float from = 0, to = 0;         // pinch finger distances, pixels
    Vector2 center{540.f, 960.f};   // pinch; tap: the screen point
    Vector2 pixels{0.f, 0.f};       // drag: the whole movement
    Json patch;                     // device; relaunch: the prefs to write (key: value)
    std::optional<int> count;       // expectEvent
    Json params;                    // expectEvent: parameter values that must match
    Json equals;                    // expectPref (null: the key must exist)
    std::string field;              // expectPref: dotted path inside a JSON record value
    int code = 0;                   // expectQuit
  };

  struct Start {
    std::optional<int> season;
    std::optional<int> level;
    Json prefs = Json::object();  // key: text, number, true/false, or a JSON record (stored as its text)
  };

  static PlayScript Parse(const std::string& text, const std::string& file);
  static PlayScript LoadFile(const std::string& path);
  static std::string NameOf(Kind k);

  std::string file;
  std::string name;
  std::string device;  // profile named by the script; empty: none
  std::optional<Start> start;
  std::vector<Step> steps;

 private:
  static Step ParseStep(const Json& j, int number, const std::string& file);
  static Start ParseStart(const Json& j, const std::string& file);
};

}  // namespace engine
