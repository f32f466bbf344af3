// The routine scheduler. Each started routine is a RoutineState holding the root coroutine frame
// and the innermost frame currently suspended (nested routines awaited directly chain through
// `continuation`). A state is resumed only by the frame phase its wait belongs to; destruction of
// a frame that is running is deferred until its resume returns.
#include "engine/core/Routine.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Runs when a frame finishes, by returning or after an exception. A nested frame hands control
// straight to its parent, without waiting for a scheduler pass. After a failure or a stop request
// the parent is not resumed: the whole routine is marked done, and the no-op handle returns
// control to ResumeRoutine, which frees the frames.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  RoutineState* s = p.state;
  if (p.continuation && s && !s->failed && !s->stopRequested) {
    // The parent becomes the innermost frame again, so its next wait is resumed through the right
    // handle.
    s->current = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
    return p.continuation;
  }
  if (s) s->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what;
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  std::string name = state ? state->name : "";
  if (state && !state->host) {
    Log::Error("Exception in task {}: {}", name, what);
  } else {
    // host is a raw pointer and may dangle, so the token is tested before the name is read.
    std::string host = state && state->hostToken && state->hostToken->alive ? state->host->name() : "?";
    Log::Error("Exception in routine {} on '{}': {}", name, host, what);
  }
  // Swallows the exception for the parent too: the final awaiter sees this flag and ends the whole
  // chain, so a try block around a nested co_await never catches it.
  if (state) state->failed = true;
}

// The child shares its parent's state, so stops, failures and waits apply to the chain as one
// routine. Returning its handle starts the child at once.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  RoutineState* s = parent.promise().state;
  h_.promise().state = s;
  h_.promise().continuation = parent;
  if (s) s->current = h_;
  return h_;
}

bool Coroutine::IsRunning() const { return state_ && !state_->done; }

namespace {
// Records both clocks and the frame number, because WaitSatisfied measures elapsed time and
// refuses to resume in the starting frame.
void BeginWait(RoutineState* s, WaitSpec waitSpec) {
  if (!s) return;
  s->wait = std::move(waitSpec);
  const TimeState& t = Engine::Current().time();
  s->waitStartScaled = t.time;
  s->waitStartReal = t.unscaledTime;
  s->waitFrame = t.frameCount;
}

struct Parked {
  std::function<bool()> cond;
  std::shared_ptr<RoutineState> other;
};
std::unordered_map<int, Parked>& Tickets() {
  static std::unordered_map<int, Parked> t;
  return t;
}
int nextTicket = 0;
}  // namespace

namespace routine_detail {
int Park(std::function<bool()> cond, std::shared_ptr<RoutineState> other) {
  // Ids start at 1, since a ticket of 0 means that nothing is parked.
  int id = ++nextTicket;
  Tickets()[id] = {std::move(cond), std::move(other)};
  return id;
}

void ClearTickets() { Tickets().clear(); }

WaitSpec Take(const Wait& w) {
  WaitSpec waitSpec;
  waitSpec.kind = w.kind;
  waitSpec.amount = w.amount;
  if (w.ticket) {
    auto it = Tickets().find(w.ticket);
    if (it != Tickets().end()) {
      // Ownership moves from the table to the routine's wait, so a ticket can be taken once.
      waitSpec.cond = std::move(it->second.cond);
      waitSpec.other = std::move(it->second.other);
      Tickets().erase(it);
    }
  }
  return waitSpec;
}
}  // namespace routine_detail

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  BeginWait(h.promise().state, routine_detail::Take(*this));
}

void Coroutine::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  WaitSpec w;
  w.kind = WaitKind::Started;
  w.other = state_;
  BeginWait(h.promise().state, std::move(w));
}

Wait WaitForSeconds(float seconds) { return Wait{WaitKind::Seconds, seconds, 0, false}; }
Wait WaitForSecondsRealtime(float seconds) { return Wait{WaitKind::Realtime, seconds, 0, false}; }
Wait NextFrame() { return Wait{WaitKind::NextFrame, 0, 0, false}; }
Wait WaitForEndOfFrame() { return Wait{WaitKind::EndOfFrame, 0, 0, false}; }
Wait WaitForFixedUpdate() { return Wait{WaitKind::FixedStep, 0, 0, false}; }
Wait WaitFor(const Coroutine& started) {
  // Readiness is decided when the Wait is made: an empty or finished handle does not suspend the
  // caller.
  return Wait{WaitKind::Started, 0, routine_detail::Park({}, started.state()), !started.IsRunning()};
}

Coroutine StartTask(Routine routine, std::string name) {
  return Engine::Current().StartTask(std::move(routine), std::move(name));
}

void StopTask(const Coroutine& task) {
  // Handles of hosted routines are ignored here; only a state without a host counts as a task.
  if (task.valid() && !task.state()->host) Engine::Current().StopRoutine(task.state());
}

RoutineState::~RoutineState() {
  // Covers states dropped while still suspended. The other paths that destroy the frame clear root
  // afterwards, so it is not destroyed twice.
  if (root) root.destroy();
}

// ---------------------------------------------------------------- Engine side

Coroutine Engine::StartRoutine(Script* host, Routine r, std::string name) {
  // Failure to start returns an empty handle. In that case r still owns its frame and destroys it
  // on return.
  if (!host || !host->IsAlive()) return {};
  if (!host->gameObject()->activeInHierarchy()) {
    Log::Error("Coroutine '{}' couldn't be started because the game object '{}' is inactive", name, host->name());
    return {};
  }
  if (!r.valid()) return {};
  auto s = std::make_shared<RoutineState>();
  s->host = host;
  s->hostToken = host->lifeToken();
  s->name = std::move(name);
  // Release passes ownership of the frame to the state. The promise needs its state pointer before
  // the first resume, because awaits inside the body read it.
  s->root = r.Release();
  s->root.promise().state = s.get();
  s->current = s->root;
  routines_.push_back(s);
  // Counted before the first resume, since a routine that finishes without waiting is uncounted
  // inside ResumeRoutine. The returned handle may therefore already be done.
  ++host->routineCount_;
  ResumeRoutine(s);
  return Coroutine(s);
}

// A task's life token is its own and never dies, so the scheduler's host checks pass for it.
Coroutine Engine::StartTask(Routine r, std::string name) {
  if (!r.valid()) return {};
  auto s = std::make_shared<RoutineState>();
  s->hostToken = std::make_shared<LifeToken>();
  s->name = std::move(name);
  s->root = r.Release();
  s->root.promise().state = s.get();
  s->current = s->root;
  routines_.push_back(s);
  ResumeRoutine(s);
  return Coroutine(s);
}

void Engine::ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
  if (s->done) return;
  // Cleared before resuming, not after: the resumed code stores its next wait in this same field.
  s->wait = {};
  // While this is set, StopRoutine only leaves a request, because destroying a frame that is
  // executing is undefined behaviour.
  s->running = true;
  ++routineDepth_;
  s->current.resume();
  --routineDepth_;
  s->running = false;
  if (s->failed || s->stopRequested) s->done = true;
  if (s->done) {
    if (s->root) {
      // Destroying the root also destroys nested frames, since each child Routine object lives
      // inside its parent's frame.
      s->root.destroy();
      s->root = {};
    }
    // The resumed code may have destroyed its own host, so the token is checked again before the
    // count is touched.
    if (s->host && s->hostToken->alive) --s->host->routineCount_;
  }
}

void Engine::StopRoutine(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->done) return;
  if (s->running) {
    s->stopRequested = true;  // finished when its resume returns
    return;
  }
  // Set before the frame is destroyed, so that a destructor of one of its locals which stops this
  // routine again returns early.
  s->done = true;
  if (s->root) {
    s->root.destroy();
    s->root = {};
  }
  if (s->host && s->hostToken->alive) --s->host->routineCount_;
}

void Engine::StopRoutinesOf(Script* host, const std::string* name) {
  if (host->routineCount_ <= 0) return;
  // Copy: stopping can destroy frames whose locals start or stop other routines.
  std::vector<std::shared_ptr<RoutineState>> mine;
  for (auto& s : routines_)
    if (!s->done && s->host == host && s->hostToken->alive && (!name || s->name == *name)) mine.push_back(s);
  for (auto& s : mine) StopRoutine(s);
}

bool Engine::WaitSatisfied(const RoutineState& s) const {
  const TimeState& t = time_;
  if (s.waitFrame >= t.frameCount) return false;
  switch (s.wait.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    // The small slack absorbs rounding in the summed clock: ten steps of 0.1 add up to
    // 0.9999999999999999, which still completes a wait of 1 second begun at 0.
    case WaitKind::Seconds: return t.time - s.waitStartScaled + 1e-9 >= s.wait.amount;
    case WaitKind::Realtime: return t.unscaledTime - s.waitStartReal + 1e-9 >= s.wait.amount;
    case WaitKind::Until: {
      bool ok = false;
      // An empty condition leaves ok false, so Until keeps waiting; in the same case While stops
      // waiting.
      Guarded("routine wait condition", [&] { ok = s.wait.cond && s.wait.cond(); });
      return ok;
    }
    case WaitKind::While: {
      bool keep = false;
      Guarded("routine wait condition", [&] { keep = s.wait.cond && s.wait.cond(); });
      return !keep;
    }
    case WaitKind::Started: return !s.wait.other || s.wait.other->done;
    default: return false;
  }
}

void Engine::RunRoutines() {
  // Routines started during this pass run at once and wait from this frame, so a snapshot is
  // enough.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    // Takes a copy, not a reference: resumed code may start routines, and growing routines_ would
    // invalidate a reference into it.
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->done) continue;
    if (!s->hostToken->alive) {
      StopRoutine(s);
      continue;
    }
    WaitKind k = s->wait.kind;
    // These two kinds are left to RunWaitsOf.
    if (k == WaitKind::EndOfFrame || k == WaitKind::FixedStep) continue;
    if (WaitSatisfied(*s)) ResumeRoutine(s);
  }
}

// Physics-step and end-of-frame waits resume in their own phase, whatever frame they began in.
void Engine::RunWaitsOf(WaitKind kind) {
  size_t n = routines_.size();
  // Each entry is visited once, so a routine that waits for the same kind again resumes in a later
  // call, not in this one.
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->done || s->wait.kind != kind) continue;
    if (!s->hostToken->alive) StopRoutine(s);
    else ResumeRoutine(s);
  }
}

void Engine::PruneRoutines() {
  // Erasing shifts the indices, so this must not run inside RunRoutines or RunWaitsOf, which walk
  // the list by a size taken at the start.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->done; }),
                  routines_.end());
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Script* host, const std::string& method, float delay, float rate) {
  // A negative delay counts as zero, and a rate of zero or less is stored as -1 to mark a single
  // call. The frame number keeps even a zero delay from firing in the current frame.
  invokes_.push_back({Ref<Script>(host), method, time_.time + std::max(0.f, delay),
                      rate > 0 ? rate : -1.0, time_.frameCount});
}

void Engine::CancelInvokes(Script* host, const std::string* method) {
  // Entries are flagged instead of erased because a method called by RunInvokes may cancel while
  // that loop is still indexing the list.
  for (auto& inv : invokes_)
    if (inv.host.Get() == host && (!method || inv.method == *method)) inv.cancelled = true;
}

bool Engine::IsInvoking(const Script* host, const std::string* method) const {
  for (auto& inv : invokes_)
    if (!inv.cancelled && inv.host.Get() == host && (!method || inv.method == *method)) return true;
  return false;
}

void Engine::RunInvokes() {
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    Script* host = invokes_[i].host.Get();
    if (!host) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (invokes_[i].frameAdded >= time_.frameCount || time_.time + 1e-9 < invokes_[i].due) continue;
    // Copied because the called method may add invokes and reallocate the list.
    std::string method = invokes_[i].method;
    // The next due time counts from the last due time, not from now, and each pass makes at most
    // one call. With due 1.0, rate 0.5 and time 2.2, one call is made and due becomes 1.5, so
    // missed calls catch up over later frames. A single call is cancelled before it runs, so
    // IsInvoking no longer reports it from inside the method.
    if (invokes_[i].rate > 0) invokes_[i].due += invokes_[i].rate;
    else invokes_[i].cancelled = true;
    // Names were checked when the call was asked for.
    if (const MethodInfo* m = TypeRegistry::FindMethod(host, method)) Guarded(method, [&] { m->call(host, Value{}); });
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const auto& v) { return v.cancelled; }),
                 invokes_.end());
  // Timed destroys share the scaled clock.
  for (auto& td : timedDestroys_)
    if (td.obj && time_.time + 1e-9 >= td.due) {
      QueueDestroy(td.obj.Get(), 0);
      // An empty reference marks the entry for removal below, as does an object that died before
      // its time.
      td.obj.Reset();
    }
  timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(), [](const auto& v) { return !v.obj; }),
                       timedDestroys_.end());
}

}  // namespace engine
