/*
 * Steps through a parsed script, one Update at a time. Update gives the step under cursor_ to
 * Start once and to Check on later calls until it is Done, then moves on within the same call;
 * Waiting hands control back to the caller, and Failed ends the run for good. Start and Check act
 * through the ScriptInputDriver or compare the step with the log lines gathered since Begin, the
 * active scene, live objects, analytics events and saved prefs. ApplicationQuit and Relaunched
 * bring in outside events that a waiting step may need.
 */
#include "engine/device/PlayRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "engine/device/PrefsStore.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
using Kind = PlayScript::Kind;

// The tolerance is absolute up to 1 and relative to b above it: an expected 0.5 allows a
// difference of 0.000001, an expected 2000000 allows 2. Pass the expected value as b.
bool SameNumber(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }

// A text matches only a text, never a number written as one. The get<double> calls need a numeric
// want, which ParseStep ensures by letting only numbers and texts into params.
bool Matches(const Analytics::Value& v, const Json& want) {
  if (want.is_string()) return std::holds_alternative<std::string>(v) && std::get<std::string>(v) == want.get<std::string>();
  if (auto* i = std::get_if<std::int64_t>(&v)) return SameNumber(static_cast<double>(*i), want.get<double>());
  if (auto* d = std::get_if<double>(&v)) return SameNumber(*d, want.get<double>());
  return false;
}

// An expected true or false is compared with a stored integer as exactly 1 or 0, so a stored 2
// equals neither. Other mixed types fall to plain JSON equality.
bool JsonEquals(const Json& have, const Json& want) {
  if (want.is_number() && have.is_number()) return SameNumber(have.get<double>(), want.get<double>());
  if (want.is_boolean() && have.is_number_integer()) return have.get<long long>() == (want.get<bool>() ? 1 : 0);
  return have == want;
}

std::string Describe(const PlayScript::Step& s) {
  switch (s.kind) {
    // A step that has "at" and no duration is shown by its due time, any other wait by its length.
    case Kind::Wait: return s.at && s.seconds == 0 ? fmt::format("until {} s", *s.at) : fmt::format("{} s", s.seconds);
    case Kind::Hold: return fmt::format("{} for {} s", s.text, s.seconds);
    case Kind::Drag: return fmt::format("{} by ({}, {}) px over {} s", s.text, s.pixels.x, s.pixels.y, s.seconds);
    case Kind::WaitNear: return fmt::format("{} within {} of {}", s.text, s.within, s.other);
    case Kind::Axis: return fmt::format("{} = {}{}", s.text, s.value, s.seconds > 0 ? fmt::format(" for {} s", s.seconds) : "");
    case Kind::Tilt: return fmt::format("({}, {}, {})", s.vector.x, s.vector.y, s.vector.z);
    case Kind::Pinch: return fmt::format("{} -> {} px over {} s", s.from, s.to, s.seconds);
    case Kind::Tap: return fmt::format("at ({}, {})", s.center.x, s.center.y);
    case Kind::Device:
    case Kind::Relaunch: return s.patch.dump();
    case Kind::ExpectQuit: return fmt::format("code {}", s.code);
    default: return s.text;
  }
}
}  // namespace

PlayRunner::PlayRunner(PlayScript script, ScriptInputDriver& input) : script_(std::move(script)), input_(input) {}

// The sink captures this, so it must go before the runner does. The scene subscription is dropped
// only while an Engine is current, because the runner may outlive the Engine.
PlayRunner::~PlayRunner() {
  if (sink_ >= 0) Log::RemoveSink(sink_);
  if (subscribed_ && Engine::TryCurrent()) SceneManager::sceneLoaded().Unsubscribe(sceneHandle_);
}

void PlayRunner::Begin() {
  // The runner's own lines quote the texts it waits for: they must not satisfy the wait.
  sink_ = Log::AddSink([this](const LogLine& l) {
    if (!ownLine_) lines_.push_back(l.text);
  });
  sceneHandle_ = SceneManager::sceneLoaded().Subscribe([this](Scene* s, LoadSceneMode) { scenes_.push_back(s->name()); });
  subscribed_ = true;
}

// Returns a reference into script_, or to a static empty object when no relaunch is due, so the
// result outlives the call. The patch holds the contents of "prefs" itself, without that key
// around them.
const Json& PlayRunner::relaunchPrefs() const {
  static const Json none = Json::object();
  if (!relaunch_ || cursor_ >= static_cast<int>(script_.steps.size())) return none;
  return script_.steps[static_cast<size_t>(cursor_)].patch;
}

// Leaves cursor_ on the relaunch step, so the next Update lets Check see relaunched_ and finish
// it. Scene loads are subscribed to again under the new Engine, and stepStart_ is taken from its
// clock. The log lines gathered before the relaunch are kept, so later log steps can still match
// them.
void PlayRunner::Relaunched() {
  relaunch_ = false;
  relaunched_ = true;
  sceneHandle_ = SceneManager::sceneLoaded().Subscribe([this](Scene* s, LoadSceneMode) { scenes_.push_back(s->name()); });
  stepStart_ = Engine::Current().time().unscaledTime;
}

// Searches every line gathered since Begin, not just those after the current step began. A waitLog
// step therefore ends at once when its text was logged earlier.
bool PlayRunner::LogHas(const std::string& text, bool part) const {
  for (auto& l : lines_)
    if (part ? l.find(text) != std::string::npos : l == text) return true;
  return false;
}

PlayRunner::Poll PlayRunner::Fail(const PlayScript::Step& s, const std::string& what, int code) {
  state_ = State::Failed;
  exitCode_ = code;
  failure_ = s.where + ": " + what;
  ownLine_ = true;
  Log::Error("[Script] {}", failure_);
  ownLine_ = false;
  return Poll::Failed;
}

// Callers test their condition first, so a condition that comes true exactly at the deadline still
// passes. A step begun at 2 s with a time-out of 10 s fails on the first Update at or past 12 s;
// the 1e-9 absorbs rounding in the subtraction.
PlayRunner::Poll PlayRunner::TimedOut(const PlayScript::Step& s, const std::string& waitingFor) {
  double now = Engine::Current().time().unscaledTime;
  if (now - stepStart_ + 1e-9 < s.timeout) return Poll::Waiting;
  return Fail(s, fmt::format("timed out after {} s waiting for {}", s.timeout, waitingFor));
}

PlayRunner::Poll PlayRunner::FromDriver(const PlayScript::Step& s, const ScriptInputDriver::Result& r) {
  switch (r.outcome) {
    case ScriptInputDriver::Outcome::Done: return Poll::Done;
    case ScriptInputDriver::Outcome::UnknownTarget: {
      // The scene name goes into the message because whether a target is found depends on what is
      // loaded. Code 2 marks a name that was not found, while a refusal below gives code 1.
      Scene* active = SceneManager::GetActiveScene();
      return Fail(s, r.message + " in the scene " + (active ? active->name() : std::string("none")), 2);
    }
    case ScriptInputDriver::Outcome::Refused: return Fail(s, r.message, 1);
  }
  return Poll::Done;
}

void PlayRunner::Update() {
  if (state_ != State::Running) return;
  Engine& e = Engine::Current();
  const double now = e.time().unscaledTime;
  const auto& steps = script_.steps;
  while (cursor_ < static_cast<int>(steps.size())) {
    const PlayScript::Step& s = steps[static_cast<size_t>(cursor_)];
    Poll p;
    if (!started_) {
      // Tested before started_ is set, so the time spent waiting for "at" counts neither towards
      // the step's duration nor towards its time-out.
      if (s.at && now + 1e-9 < *s.at) return;
      // Once the application has quit, only an expectQuit step may begin. Fail has already set
      // state_, so its return value is not needed here.
      if (quit_ && s.kind != Kind::ExpectQuit) {
        Fail(s, fmt::format("the application quit with code {} before this step", quitCode_));
        return;
      }
      started_ = true;
      stepStart_ = now;
      stepFrame_ = e.time().frameCount;
      // Set only around this one line: the description quotes the step's own text, and lines
      // logged by Start itself must still be gathered.
      ownLine_ = true;
      Log::Info("[Script] Step {}/{} ({}): {}", s.number, steps.size(), PlayScript::NameOf(s.kind), Describe(s));
      ownLine_ = false;
      p = Start(s);
    } else {
      p = Check(s);
    }
    if (p != Poll::Done) return;
    ++cursor_;
    started_ = false;
  }
  state_ = State::Finished;
  Log::Info("[Script] All {} steps done", steps.size());
}

// Only the first quit counts. Update runs once more so that a step that is now complete can end
// and a following expectQuit can take the code: a finished wait followed by expectQuit 0 passes on
// code 0. If a step is still left after that, the run fails there.
void PlayRunner::ApplicationQuit(int code) {
  if (quit_) return;
  quit_ = true;
  quitCode_ = code;
  Update();
  if (state_ == State::Running && cursor_ < static_cast<int>(script_.steps.size()))
    Fail(script_.steps[static_cast<size_t>(cursor_)],
         fmt::format("the application quit with code {} before this step ended", code));
}

void PlayRunner::TimeLimit(double seconds) {
  if (state_ != State::Running || cursor_ >= static_cast<int>(script_.steps.size())) return;
  Fail(script_.steps[static_cast<size_t>(cursor_)], fmt::format("the time limit of {} s was reached", seconds));
}

// Makes the first move of a step. Instant steps finish here, timed ones return Waiting and leave
// their ending to Check, and kinds without a case go straight to Check, so a wait whose condition
// already holds costs no frame.
PlayRunner::Poll PlayRunner::Start(const PlayScript::Step& s) {
  switch (s.kind) {
    case Kind::Load:
      SceneManager::LoadScene(s.text);
      return Poll::Done;
    case Kind::Click:
      return FromDriver(s, input_.Click(s.text));
    case Kind::Hold: {
      Poll p = FromDriver(s, input_.Press(s.text));
      // Done from the driver means only that the press was accepted. The step stays open until
      // Check releases it, on the next Update at the earliest even when the duration is 0.
      return p == Poll::Done ? Poll::Waiting : p;
    }
    case Kind::Drag: {
      dragged_ = {0.f, 0.f};
      Poll p = FromDriver(s, input_.BeginDrag(s.text));
      // Checking at once lets a drag of 0 s begin, move its full distance and end within this
      // Update.
      return p == Poll::Done ? Check(s) : p;
    }
    case Kind::Axis:
      input_.SetAxis(s.text, s.value);
      // Without a duration the axis keeps its value after the step, until another axis step
      // changes it.
      return s.seconds > 0 ? Poll::Waiting : Poll::Done;
    case Kind::Key:
      input_.SetKey(s.text, true);
      if (s.seconds > 0) return Poll::Waiting;
      input_.SetKey(s.text, false);  // the input keeps both edges: down this frame, up the next
      return Poll::Done;
    case Kind::Tilt:
      // Saved before it is overwritten, so that Check can put it back after a timed tilt. A tilt
      // without a duration stays in force.
      savedTilt_ = input_.acceleration();
      input_.SetAcceleration(s.vector);
      return s.seconds > 0 ? Poll::Waiting : Poll::Done;
    case Kind::Pinch:
      // The fingers lie on a horizontal line, half the distance to each side of the centre: a
      // centre of (500, 300) and a distance of 200 give (400, 300) and (600, 300).
      input_.TouchDown(0, s.center - Vector2(s.from / 2, 0.f));
      input_.TouchDown(1, s.center + Vector2(s.from / 2, 0.f));
      return Poll::Waiting;
    case Kind::Tap:
      // Queued together, the input shows the touch begun in one frame and ended in the next.
      input_.TouchDown(0, s.center);
      input_.TouchUp(0);
      return Poll::Done;
    case Kind::Device:
      try {
        Device::Change(s.patch, s.where);
      } catch (const InputError& err) {
        return Fail(s, err.what(), 2);
      }
      return Poll::Done;
    // Looks once and fails on the spot, where the waitLog kinds keep looking until their time-out.
    case Kind::ExpectLog:
    case Kind::ExpectLogPart:
      if (LogHas(s.text, s.kind == Kind::ExpectLogPart)) return Poll::Done;
      return Fail(s, fmt::format("no log line {} \"{}\"", s.kind == Kind::ExpectLog ? "reads" : "contains", s.text));
    case Kind::ExpectScene: {
      Scene* active = SceneManager::GetActiveScene();
      if (active && active->name() == s.text) return Poll::Done;
      return Fail(s, fmt::format("the active scene is {}, not {}", active ? active->name() : "none", s.text));
    }
    case Kind::ExpectEvent:
      return ExpectEvent(s);
    case Kind::ExpectPref:
      return ExpectPref(s);
    case Kind::Relaunch:
      // Only raises the flag that relaunchRequested reports. The step stays open until the caller
      // has restarted the game and called Relaunched.
      relaunch_ = true;
      relaunched_ = false;
      return Poll::Waiting;
    default:
      return Check(s);
  }
}

// Continues a step that is already under way, and also serves as the first look for kinds that
// Start passes on. Input that Start left held is let go here, once the duration is over.
PlayRunner::Poll PlayRunner::Check(const PlayScript::Step& s) {
  Engine& e = Engine::Current();
  const double now = e.time().unscaledTime;
  const bool over = now + 1e-9 >= stepStart_ + s.seconds;
  switch (s.kind) {
    case Kind::Wait:
      return over ? Poll::Done : Poll::Waiting;
    case Kind::WaitLog:
    case Kind::WaitLogPart:
      if (LogHas(s.text, s.kind == Kind::WaitLogPart)) return Poll::Done;
      return TimedOut(s, fmt::format("the log line \"{}\"", s.text));
    case Kind::WaitScene: {
      Scene* active = SceneManager::GetActiveScene();
      if (active && active->name() == s.text) return Poll::Done;
      return TimedOut(s, "the scene " + s.text);
    }
    case Kind::WaitActive: {
      GameObject* go = GameObject::Find(s.text);
      if (go && !input_.Hidden(*go)) return Poll::Done;
      return TimedOut(s, "the object " + s.text + " to be active");
    }
    case Kind::WaitInactive: {
      GameObject* go = GameObject::Find(s.text);
      // An object that Find does not return counts as inactive, so a destroyed one satisfies the
      // step as well as a hidden one.
      if (!go || input_.Hidden(*go)) return Poll::Done;
      return TimedOut(s, "the object " + s.text + " to be hidden");
    }
    case Kind::WaitNear: {
      GameObject* a = GameObject::Find(s.text);
      GameObject* b = GameObject::Find(s.other);
      // A distance is never negative, so -1 can stand for a missing object and select the other
      // wording in the time-out message.
      const float apart = a && b ? Vec3::Distance(a->transform()->position(), b->transform()->position()) : -1.f;
      if (a && b && apart <= s.within) return Poll::Done;
      const std::string now = apart < 0 ? std::string(", one of them hidden") : fmt::format(", {:.2f} apart", apart);
      return TimedOut(s, fmt::format("{} within {} of {}{}", s.text, s.within, s.other, now));
    }
    case Kind::Hold:
      if (!over) return Poll::Waiting;
      return FromDriver(s, input_.Release());
    case Kind::Drag: {
      // The finger moves evenly over the step's time; each frame carries the share since the last.
      float f = s.seconds > 0 ? static_cast<float>(std::min(1.0, (now - stepStart_) / s.seconds)) : 1.f;
      Vector2 at = s.pixels * f;
      if (at != dragged_) {
        Poll p = FromDriver(s, input_.DragBy(at - dragged_));
        if (p != Poll::Done) return p;
        dragged_ = at;
      }
      if (f < 1.f) return Poll::Waiting;
      return FromDriver(s, input_.EndDrag());
    }
    case Kind::Axis:
      if (!over) return Poll::Waiting;
      input_.SetAxis(s.text, 0.f);
      return Poll::Done;
    case Kind::Key:
      if (!over) return Poll::Waiting;
      input_.SetKey(s.text, false);
      return Poll::Done;
    case Kind::Tilt:
      if (!over) return Poll::Waiting;
      input_.SetAcceleration(savedTilt_);
      return Poll::Done;
    case Kind::Pinch: {
      // Divides without a check because ParseStep refuses a pinch that takes no time. From 200 to
      // 100 px, the distance halfway through is 150. The cap at 1 makes the last move land exactly
      // on the end distance.
      float f = static_cast<float>(std::min(1.0, (now - stepStart_) / s.seconds));
      float d = s.from + (s.to - s.from) * f;
      input_.TouchMove(0, s.center - Vector2(d / 2, 0.f));
      input_.TouchMove(1, s.center + Vector2(d / 2, 0.f));
      if (f < 1.f) return Poll::Waiting;
      input_.TouchUp(0);
      input_.TouchUp(1);
      return Poll::Done;
    }
    case Kind::Relaunch:
      return relaunched_ ? Poll::Done : Poll::Waiting;
    case Kind::ExpectQuit:
      if (!quit_) return TimedOut(s, fmt::format("the application to quit with code {}", s.code));
      if (quitCode_ == s.code) return Poll::Done;
      return Fail(s, fmt::format("the application quit with code {}, not {}", quitCode_, s.code));
    default:
      return Poll::Done;
  }
}

// Counts the events that carry the name and every listed parameter; parameters the step does not
// list are ignored. Without a count one match is enough, while a count of 0 demands that there is
// none. The tally by name alone serves only the failure message.
PlayRunner::Poll PlayRunner::ExpectEvent(const PlayScript::Step& s) {
  int matching = 0, named = 0;
  for (const auto& ev : Analytics::events()) {
    if (ev.name != s.text) continue;
    ++named;
    bool all = true;
    if (s.params.is_object())
      for (auto& [k, want] : s.params.items()) {
        const Analytics::Parameter* p = ev.Find(k);
        if (!p || !Matches(p->value, want)) {
          all = false;
          break;
        }
      }
    matching += all;
  }
  bool ok = s.count ? matching == *s.count : matching > 0;
  if (ok) return Poll::Done;
  std::string filter = s.params.is_object() ? " matching " + s.params.dump() : "";
  std::string want = s.count ? fmt::format("exactly {}", *s.count) : std::string("at least one");
  std::string seen;
  if (const Analytics::LoggedEvent* last = Analytics::Last(s.text)) seen = "; the last was " + Analytics::Describe(*last);
  return Fail(s, fmt::format("expected {} analytics event(s) {}{}, found {} ({} by that name){}", want, s.text, filter,
                             matching, named, seen));
}

PlayRunner::Poll PlayRunner::ExpectPref(const PlayScript::Step& s) {
  PrefsStore* store = Prefs::Store();
  if (!store) return Fail(s, "there is no prefs store");
  if (!store->HasKey(s.text)) return Fail(s, "nothing is saved under \"" + s.text + "\"");
  // The stored type: a key of another type reads as the default, so two defaults tell.
  Json have;
  const std::string mark = "\x01";
  // A saved integer 5 reads as 5 under both defaults and is taken as an integer. A saved float
  // answers 1 and then 2, which leaves GetFloat.
  if (std::string v = store->GetString(s.text, mark); v != mark) have = v;
  else if (store->GetInt(s.text, 1) == store->GetInt(s.text, 2)) have = store->GetInt(s.text);
  else have = store->GetFloat(s.text);

  if (!s.field.empty()) {
    if (!have.is_string()) return Fail(s, "the value under \"" + s.text + "\" is not a JSON record");
    // With exceptions turned off, malformed text gives a discarded value, which becomes a step
    // failure instead of an exception leaving Update.
    Json rec = Json::parse(have.get<std::string>(), nullptr, false);
    if (rec.is_discarded()) return Fail(s, "the value under \"" + s.text + "\" is not valid JSON");
    Json* at = &rec;
    size_t begin = 0;
    // Walks a dotted path from the record inwards: "a.b" looks up "a", then "b" inside it. Every
    // level must be an object, so list elements cannot be reached.
    while (begin <= s.field.size()) {
      size_t dot = s.field.find('.', begin);
      std::string part = s.field.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin);
      if (!at->is_object() || !at->contains(part))
        return Fail(s, "the record under \"" + s.text + "\" has no field " + s.field);
      at = &(*at)[part];
      if (dot == std::string::npos) break;
      begin = dot + 1;
    }
    have = *at;
  }
  // Without "equals" the step asks only that the key, and the field if one is named, exists.
  if (s.equals.is_null() || JsonEquals(have, s.equals)) return Poll::Done;
  return Fail(s, fmt::format("\"{}\"{} is {}, not {}", s.text, s.field.empty() ? "" : " field " + s.field, have.dump(),
                             s.equals.dump()));
}

}  // namespace engine
