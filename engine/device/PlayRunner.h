#pragma once
// Plays a script against the running Engine, one call of Update before each frame.
//
// Guarantees: steps run in order; a step with "at" waits until that unscaled time; instant
// steps (load, click, key, device, expectations) run back to back in one Update; timed steps
// (wait, hold, drag, axis, tilt, pinch) end on the first Update at or past their end; awaited steps
// end when their condition holds after a frame, or fail at their time-out. A failure stops the
// run: exit code 1, or 2 when the step named something that does not exist (bad input). Input
// reaches the game through the ScriptInputDriver and is seen from the next frame on.
// Data: the script, the cursor and its start time, every log line of the run (for the log
// steps), the scenes loaded, and the failure.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/device/PlayScript.h"
#include "engine/device/ScriptInputDriver.h"

namespace engine {

class PlayRunner {
 public:
  enum class State { Running, Finished, Failed };

  PlayRunner(PlayScript script, ScriptInputDriver& input);
  ~PlayRunner();
  PlayRunner(const PlayRunner&) = delete;
  PlayRunner& operator=(const PlayRunner&) = delete;

  // Call with the Engine current, before the first scene loads.
  void Begin();
  // Runs what is due; call before each frame and once more when the application quit.
  void Update();
  // Ends the run when the application quit (an expectQuit step may still take it).
  void ApplicationQuit(int code);
  // A relaunch step is due: the session ends the game as on quit, starts it again, then calls
  // Relaunched with the new Engine current.
  bool relaunchRequested() const { return relaunch_; }
  const Json& relaunchPrefs() const;
  void Relaunched();
  // Ends the run at a time limit with steps left.
  void TimeLimit(double seconds);

  State state() const { return state_; }
  int exitCode() const { return exitCode_; }
  const std::string& failure() const { return failure_; }
  int stepsDone() const { return cursor_; }
  const PlayScript& script() const { return script_; }
  const std::vector<std::string>& scenesVisited() const { return scenes_; }

 private:
  enum class Poll { Waiting, Done, Failed };
  Poll Start(const PlayScript::Step& s);
  Poll Check(const PlayScript::Step& s);
  Poll Fail(const PlayScript::Step& s, const std::string& what, int code = 1);
  Poll TimedOut(const PlayScript::Step& s, const std::string& waitingFor);
  Poll FromDriver(const PlayScript::Step& s, const ScriptInputDriver::Result& r);
  bool LogHas(const std::string& text, bool part) const;
  Poll ExpectEvent(const PlayScript::Step& s);
  Poll ExpectPref(const PlayScript::Step& s);

  PlayScript script_;
  ScriptInputDriver& input_;
  State state_ = State::Running;
  int exitCode_ = 0;
  std::string failure_;
  int cursor_ = 0;
  bool started_ = false;
  double stepStart_ = 0;
  long long stepFrame_ = 0;
  Vector3 savedTilt_{0.f, 0.f, 0.f};
  Vector2 dragged_{0.f, 0.f};  // the part of a drag step's movement already sent
  bool quit_ = false;
  int quitCode_ = 0;
  std::vector<std::string> lines_;
  std::vector<std::string> scenes_;
  int sink_ = -1;
  bool ownLine_ = false;
  EventHandle sceneHandle_ = 0;
  bool subscribed_ = false;
  bool relaunch_ = false;
  bool relaunched_ = false;
};

}  // namespace engine
