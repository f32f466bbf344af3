#pragma once
// TimelineDirector: plays a cutscene timeline of known duration with signal markers.
//
// Guarantees:
// - A marker fires once each time the evaluated playhead passes it going forward, or starts on
//   it: a marker at 0 fires on the first evaluation after Play, one at the duration at the end.
//   A marker at time s fires on the first frame at which the scaled time since the frame of Play
//   is >= s (frame times summed in double precision, with a tolerance of 1e-9 s).
// - Play in a frame evaluates at the start time in that frame's animator phase and advances from
//   the next frame on, by the frame's delta (scaled, or unscaled by setting) times the speed.
// - At the end: wrap None stops (time back to the initial time, stopped raised), Hold keeps the
//   last time and stays playing, Loop wraps around and keeps firing markers each lap.
// - played, paused and stopped are raised on every change into that state (stopped also when
//   the director is switched off while playing or paused).
// - Switching on plays when playOnAwake is set.
//
// Data kept: settings (duration, wrap and update mode, initial time, markers), the play state,
// the time, the last evaluated time, the speed of the built graph.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class SignalListener;
class AnimationSystem;

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class PlayState { Stopped, Paused, Playing };

class TimelineDirector : public Behaviour {
 public:
  struct Marker {
    double time = 0.0;
    std::string signal;
    Ref<SignalListener> receiver;  // none: the receiver on the director's own object
    static void Bind(ClassBinder<Marker>& b);
  };

  double duration() const { return duration_; }
  void SetDuration(double d) { duration_ = d; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  DirectorWrapMode extrapolationMode() const { return wrapMode_; }
  void SetExtrapolationMode(DirectorWrapMode m) { wrapMode_ = m; }
  DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
  void SetTimeUpdateMode(DirectorUpdateMode m) { updateMode_ = m; }
  double initialTime() const { return initialTime_; }
  void SetInitialTime(double t) { initialTime_ = t; }
  const std::vector<Marker>& markers() const { return markers_; }
  void AddMarker(double time, const std::string& signal, SignalListener* receiver = nullptr);

  PlayState state() const { return state_; }
  double time() const { return time_; }
  // Moves the playhead; markers passed going forward fire at the next evaluation.
  void SetTime(double t);

  void Play();    // from the initial time when stopped; resumes when paused
  void Pause();
  void Resume();  // a paused director plays on
  void Stop();
  // Evaluates at the current time now (fires the markers passed since the last evaluation);
  // nothing while stopped. With the Manual update mode this is what moves the timeline on.
  void Evaluate();
  // A fresh graph runs at speed 1.
  void RebuildGraph();
  double speed() const { return speed_; }
  void SetSpeed(double s) { speed_ = s; }

  Event<TimelineDirector*> played;
  Event<TimelineDirector*> paused;
  Event<TimelineDirector*> stopped;

  static void Bind(ClassBinder<TimelineDirector>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  friend class AnimationSystem;
  void Tick(double scaledDelta, double unscaledDelta);
  // Evaluates the span up to time_, handling the end; false when a callback tore the director down.
  bool EvaluateSpan();
  bool Emit(double from, double to, bool inclusive);

  double duration_ = 0.0;
  bool playOnAwake_ = true;
  DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
  DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
  double initialTime_ = 0.0;
  std::vector<Marker> markers_;

  PlayState state_ = PlayState::Stopped;
  double time_ = 0.0;
  double evaluated_ = 0.0;
  bool fresh_ = true;  // nothing evaluated since Play: the next evaluation includes its start
  bool graphBuilt_ = false;
  double speed_ = 1.0;
  long long playFrame_ = -1;
};

}  // namespace engine
