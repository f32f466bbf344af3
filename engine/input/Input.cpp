/*
 * Turns queued input into a state that stays fixed for a frame. Injection calls and widgets only
 * add to pending queues and values; OnFrameStart samples these into the current state, and the
 * read methods look at that state alone. A press queued during a frame therefore shows from the
 * next frame start on. Without a current engine, reads give released or zero values and injected
 * input is dropped.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"

namespace engine {

namespace {
std::string MouseName(int button) { return std::to_string(button); }

// Warns and gives an empty optional for an unknown name, so the string overloads below return
// false instead of acting on a wrong key.
std::optional<KeyCode> NamedKey(std::string_view name) {
  auto key = KeyCodeFromName(name);
  if (!key) Log::Warning("[Input] unknown key name \"{0}\"", std::string(name));
  return key;
}

// Returns the target itself when it is within one step, so the value lands exactly and never
// overshoots: from 0.95 to 1 with step 0.1 gives 1, from 0.2 gives 0.3.
float MoveTowards(float from, float to, float step) {
  if (std::fabs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}
}  // namespace

// --- Switch ---

void Input::Switch::Sample() {
  down = up = false;
  bool current = !holders.empty();
  bool flipped = false;
  while (!pending.empty()) {
    auto [source, on] = pending.front();
    // Tried on a copy, because a change that has to wait must leave both the holders and the queue
    // as they were.
    std::set<const void*> next = holders;
    if (on) next.insert(source);
    else next.erase(source);
    bool after = !next.empty();
    if (after != current && flipped) break;  // a second flip waits for the next frame
    pending.pop_front();
    holders = std::move(next);
    if (after != current) {
      flipped = true;
      (after ? down : up) = true;
      current = after;
    }
  }
  held = current;
}

// --- Finger ---

void Input::Finger::Sample() {
  delta = {0.f, 0.f};
  if (!active) {
    if (pending.empty() || pending.front().kind != Kind::Down) {
      pending.clear();  // moves or lifts of a finger that is not down mean nothing
      return;
    }
    position = pending.front().position;
    pending.pop_front();
    active = true;
    phase = TouchPhase::Began;
    return;
  }
  Vector2 before = position;
  bool lifted = false;
  while (!pending.empty()) {
    Change c = pending.front();
    if (c.kind == Kind::Down) break;  // a new touch of the same finger starts after this one ends
    pending.pop_front();
    if (c.kind == Kind::Up) {
      lifted = true;
      break;
    }
    // Several moves in one frame collapse into the last position, and delta spans them all: from x
    // 10 through 14 to 20 gives a delta of 10.
    position = c.position;
  }
  delta = position - before;
  // A lift wins over movement in the phase, while delta still holds the last movement. The finger
  // stays active so that Ended can be read for a whole frame; OnFrameStart retires it at the next
  // one.
  if (lifted) {
    phase = TouchPhase::Ended;
    ended = true;
  } else {
    phase = (delta.x != 0.f || delta.y != 0.f) ? TouchPhase::Moved : TouchPhase::Stationary;
  }
}

// --- Frame start ---

void Input::OnFrameStart() {
  for (auto* m : {&buttons_, &keys_, &mouseButtons_})
    for (auto& [name, s] : *m) s.Sample();

  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    // Retired before sampling, so a Down waiting in the queue can start a new touch in this same
    // frame.
    if (f.ended) {
      f.active = false;
      f.ended = false;
    }
    bool wasActive = f.active;
    f.Sample();
    // A reused finger id gets a new number for each touch, which places it behind touches that
    // began earlier.
    if (f.active && !wasActive) f.order = nextFingerOrder_++;
    if (!f.active && f.pending.empty()) it = fingers_.erase(it);
    else ++it;
  }

  mousePosition_ = pendingMousePosition_;
  scroll_ = pendingScroll_;
  // Scroll is an amount per frame and starts again from zero, while mouse position and
  // acceleration keep their last value until set again.
  pendingScroll_ = {0.f, 0.f};
  acceleration_ = pendingAcceleration_;
  SampleAxes();
}

void Input::SampleAxes() {
  // An injected value stays in force until another one replaces it; clearing the pending map does
  // not reset the axis.
  for (auto& [name, v] : pendingAxes_) axes_[name].injected = v;
  pendingAxes_.clear();
  for (Joystick* j : joysticks_) {
    // Indexing creates the axis if it is missing, so the loop below also covers axes that only a
    // joystick feeds. The entry stays after the joystick is removed, which lets its smooth value
    // run back to zero.
    if (!j->horizontalAxisName().empty()) axes_[j->horizontalAxisName()];
    if (!j->verticalAxisName().empty()) axes_[j->verticalAxisName()];
  }
  float step = kAxisSensitivity * Time::unscaledDeltaTime();
  for (auto& [name, a] : axes_) {
    float sum = a.injected;
    for (Joystick* j : joysticks_) {
      if (j->horizontalAxisName() == name) sum += j->horizontal();
      if (j->verticalAxisName() == name) sum += j->vertical();
    }
    // Injected and joystick input add up before the limit: 0.8 and 0.6 make 1.4, which becomes 1.
    a.raw = std::clamp(sum, -1.f, 1.f);
    // On a change of direction the smooth value restarts from zero: at 0.5 with raw -1 and step
    // 0.1 it goes straight to -0.1 instead of 0.4.
    if (a.raw != 0.f && a.smooth != 0.f && (a.raw > 0.f) != (a.smooth > 0.f)) a.smooth = 0.f;
    a.smooth = MoveTowards(a.smooth, a.raw, step);
  }
}

// --- Engine side ---

Input* Input::Current() {
  Engine* e = Engine::TryCurrent();
  return e ? &e->System<Input>() : nullptr;
}

Input* Input::Find() {
  Engine* e = Engine::TryCurrent();
  return e ? e->FindSystem<Input>() : nullptr;
}

// Lookup for reads: a name that was never queued gives nullptr and adds no entry, unlike SwitchOf,
// which creates the switch for writers.
const Input::Switch* Input::FindSwitch(const std::map<std::string, Switch, std::less<>>& m, std::string_view name) const {
  auto it = m.find(name);
  return it == m.end() ? nullptr : &it->second;
}

Input::Switch& Input::SwitchOf(std::map<std::string, Switch, std::less<>>& m, std::string_view name) {
  auto it = m.find(name);
  if (it == m.end()) it = m.emplace(std::string(name), Switch{}).first;
  return it->second;
}

void Input::QueueButton(const void* source, std::string_view name, bool held) {
  SwitchOf(buttons_, name).Queue(source, held);
}

// The list holds plain pointers that it does not own, so a joystick has to be removed before it is
// destroyed. A duplicate is ignored, since SampleAxes would otherwise count its input twice.
void Input::AddJoystick(Joystick* j) {
  if (std::find(joysticks_.begin(), joysticks_.end(), j) == joysticks_.end()) joysticks_.push_back(j);
}

void Input::RemoveJoystick(Joystick* j) { joysticks_.erase(std::remove(joysticks_.begin(), joysticks_.end(), j), joysticks_.end()); }

void Input::QueueFinger(int fingerId, Finger::Kind kind, Vector2 position) {
  fingers_[fingerId].pending.push_back({kind, position});
}

// --- Reads ---

float Input::GetAxis(std::string_view name) {
  Input* in = Current();
  if (!in) return 0.f;
  auto it = in->axes_.find(name);
  return it == in->axes_.end() ? 0.f : it->second.smooth;
}

float Input::GetAxisRaw(std::string_view name) {
  Input* in = Current();
  if (!in) return 0.f;
  auto it = in->axes_.find(name);
  return it == in->axes_.end() ? 0.f : it->second.raw;
}

bool Input::GetButton(std::string_view name) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->buttons_, name) : nullptr;
  return s && s->held;
}
bool Input::GetButtonDown(std::string_view name) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->buttons_, name) : nullptr;
  return s && s->down;
}
bool Input::GetButtonUp(std::string_view name) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->buttons_, name) : nullptr;
  return s && s->up;
}

bool Input::GetKey(KeyCode key) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->keys_, KeyName(key)) : nullptr;
  return s && s->held;
}
bool Input::GetKeyDown(KeyCode key) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->keys_, KeyName(key)) : nullptr;
  return s && s->down;
}
bool Input::GetKeyUp(KeyCode key) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->keys_, KeyName(key)) : nullptr;
  return s && s->up;
}
bool Input::GetKey(std::string_view keyName) {
  auto k = NamedKey(keyName);
  return k && GetKey(*k);
}
bool Input::GetKeyDown(std::string_view keyName) {
  auto k = NamedKey(keyName);
  return k && GetKeyDown(*k);
}
bool Input::GetKeyUp(std::string_view keyName) {
  auto k = NamedKey(keyName);
  return k && GetKeyUp(*k);
}
// Looks at keyboard keys alone; mouse buttons, named buttons and touches do not count.
bool Input::anyKeyDown() {
  Input* in = Current();
  if (!in) return false;
  for (auto& [name, s] : in->keys_)
    if (s.down) return true;
  return false;
}

Vector2 Input::mousePosition() {
  Input* in = Current();
  return in ? in->mousePosition_ : Vector2{0.f, 0.f};
}
bool Input::GetMouseButton(int button) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->mouseButtons_, MouseName(button)) : nullptr;
  return s && s->held;
}
bool Input::GetMouseButtonDown(int button) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->mouseButtons_, MouseName(button)) : nullptr;
  return s && s->down;
}
bool Input::GetMouseButtonUp(int button) {
  Input* in = Current();
  const Switch* s = in ? in->FindSwitch(in->mouseButtons_, MouseName(button)) : nullptr;
  return s && s->up;
}
Vector2 Input::mouseScrollDelta() {
  Input* in = Current();
  return in ? in->scroll_ : Vector2{0.f, 0.f};
}

// Sorted by when each touch began, not by finger id: if finger 5 went down a frame before finger
// 2, index 0 is finger 5. Indices shift down when an earlier touch is retired, so follow a touch
// across frames by its id.
std::vector<Touch> Input::touches() {
  std::vector<std::pair<long long, Touch>> live;
  if (Input* in = Current())
    for (auto& [id, f] : in->fingers_)
      if (f.active) live.push_back({f.order, Touch{id, f.position, f.delta, f.phase}});
  std::sort(live.begin(), live.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Touch> out;
  for (auto& [order, t] : live) out.push_back(t);
  return out;
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
  auto all = touches();
  if (index < 0 || index >= static_cast<int>(all.size())) {
    Log::Error("[Input] touch index {0} out of range ({1} touches)", index, all.size());
    return Touch{};
  }
  return all[static_cast<size_t>(index)];
}

Vector3 Input::acceleration() {
  Input* in = Current();
  return in ? in->acceleration_ : Vector3{0.f, 0.f, 0.f};
}

Joystick* Input::FindJoystick(std::string_view name) {
  Input* in = Current();
  if (!in) return nullptr;
  for (Joystick* j : in->joysticks_)
    if (j->joystickName() == name) return j;
  return nullptr;
}

// --- Injection ---

void Input::SetAxis(std::string_view name, float value) {
  if (Input* in = Current()) in->pendingAxes_[std::string(name)] = value;
}
// Injected presses share the null source. Pressing twice therefore needs one release, and a
// release leaves the button held while a widget with its own source still holds it.
void Input::PressButton(std::string_view name) {
  if (Input* in = Current()) in->QueueButton(nullptr, name, true);
}
void Input::ReleaseButton(std::string_view name) {
  if (Input* in = Current()) in->QueueButton(nullptr, name, false);
}
// Both changes are queued at once; Switch::Sample spreads them over two frames, so the press is
// still seen.
void Input::TapButton(std::string_view name) {
  PressButton(name);
  ReleaseButton(name);
}
void Input::PressKey(KeyCode key) {
  if (Input* in = Current()) in->SwitchOf(in->keys_, KeyName(key)).Queue(nullptr, true);
}
void Input::ReleaseKey(KeyCode key) {
  if (Input* in = Current()) in->SwitchOf(in->keys_, KeyName(key)).Queue(nullptr, false);
}
void Input::TapKey(KeyCode key) {
  PressKey(key);
  ReleaseKey(key);
}
// The result tells whether the name is a known key, not whether an engine was there to take the
// press.
bool Input::PressKey(std::string_view keyName) {
  auto k = NamedKey(keyName);
  if (k) PressKey(*k);
  return k.has_value();
}
bool Input::ReleaseKey(std::string_view keyName) {
  auto k = NamedKey(keyName);
  if (k) ReleaseKey(*k);
  return k.has_value();
}
bool Input::TapKey(std::string_view keyName) {
  auto k = NamedKey(keyName);
  if (k) TapKey(*k);
  return k.has_value();
}
void Input::SetMousePosition(Vector2 position) {
  if (Input* in = Current()) in->pendingMousePosition_ = position;
}
void Input::PressMouseButton(int button) {
  if (Input* in = Current()) in->SwitchOf(in->mouseButtons_, MouseName(button)).Queue(nullptr, true);
}
void Input::ReleaseMouseButton(int button) {
  if (Input* in = Current()) in->SwitchOf(in->mouseButtons_, MouseName(button)).Queue(nullptr, false);
}
void Input::ScrollMouse(Vector2 delta) {
  // Adds up within a frame, whereas for SetMousePosition and SetAxis the last call before the
  // frame start wins.
  if (Input* in = Current()) in->pendingScroll_ += delta;
}
void Input::TouchDown(int fingerId, Vector2 position) {
  if (Input* in = Current()) in->QueueFinger(fingerId, Finger::Kind::Down, position);
}
void Input::TouchMove(int fingerId, Vector2 position) {
  if (Input* in = Current()) in->QueueFinger(fingerId, Finger::Kind::Move, position);
}
void Input::TouchUp(int fingerId) {
  // The zero position is only a filler: Finger::Sample takes positions from Down and Move, so the
  // touch ends where it last was.
  if (Input* in = Current()) in->QueueFinger(fingerId, Finger::Kind::Up, {0.f, 0.f});
}
void Input::SetAcceleration(Vector3 value) {
  if (Input* in = Current()) in->pendingAcceleration_ = value;
}
// Hands the value to the first registered joystick of that name rather than to a queue here;
// SampleAxes later picks up what the joystick reports.
bool Input::SetJoystick(std::string_view name, Vector2 value) {
  Joystick* j = FindJoystick(name);
  if (!j) {
    Log::Warning("[Input] no live joystick named \"{0}\"", std::string(name));
    return false;
  }
  j->SetInput(value);
  return true;
}

}  // namespace engine
