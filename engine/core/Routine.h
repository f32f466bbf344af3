#pragma once
// Routines: C++20 coroutines hosted on a behaviour.
//
// A routine runs at once up to its first wait, then resumes in the frame phase its wait belongs to:
// scaled and real-time seconds, next frame, until/while (checked once a frame in the routine
// phase), end of frame, next physics step, another started routine (by handle), or a nested
// routine awaited directly (co_await SomeRoutine()), which runs inside its parent and stops with
// it. A wait never resumes in the frame in which it began, except end-of-frame and physics-step
// waits. A routine stops when its host leaves the active hierarchy or is destroyed, or through
// StopCoroutine / StopAllCoroutines; disabling the host component alone does not stop it. An
// exception inside a routine is logged and ends only that routine.
//
// A task (StartTask) is a routine with no host: it runs on the main thread in the same phases,
// outlives every object and scene, and ends only when it returns, fails or is stopped through
// its handle. Work that must finish after the object that began it is gone runs as a task.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Script;
struct RoutineState;

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until, While, Started };

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double amount = 0;              // seconds
  std::function<bool()> cond;     // Until / While
  std::shared_ptr<RoutineState> other;  // Started
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;            // the top-level routine this frame runs in
    std::coroutine_handle<> continuation;     // parent frame when awaited directly
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }
  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  // co_await a routine directly: it runs nested inside the awaiting one.
  bool await_ready() const noexcept { return !h_; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// A handle to a started routine; empty when starting failed.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool valid() const { return static_cast<bool>(state_); }
  explicit operator bool() const { return valid(); }
  bool IsRunning() const;
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.state_ == b.state_; }
  // co_await a started routine: waits until it ends (or is stopped). Use `co_await WaitFor(handle)`
  // when the handle is a temporary (see Wait).
  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> state_;
};

// Awaitable wait objects. GCC 12 destroys a closure written inside a co_await expression twice
// (a compiler fault), so a condition passed as a temporary must not own anything: capture
// pointers and plain values, or name the lambda first and pass the variable (it is copied):
//   auto ready = [op] { return op->isDone(); };  co_await WaitUntil(ready);
// The Wait itself is trivially destructible for the same reason: what a wait owns is parked in
// a ticket table until the routine takes it.
struct Wait {
  WaitKind kind = WaitKind::None;
  double amount = 0;
  int ticket = 0;      // Until / While / Started: what the wait owns, parked until awaited
  bool ready = false;  // resume at once without suspending
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

namespace routine_detail {
int Park(std::function<bool()> cond, std::shared_ptr<RoutineState> other);
WaitSpec Take(const Wait& w);
void ClearTickets();  // waits made but never awaited
}  // namespace routine_detail

Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
Wait NextFrame();  // yield return null
Wait WaitForEndOfFrame();
Wait WaitForFixedUpdate();
namespace routine_detail {
template <class F>
std::function<bool()> Condition(F&& cond) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                "a temporary condition inside co_await must not own anything: name the lambda first");
  return std::function<bool()>(std::forward<F>(cond));
}
}  // namespace routine_detail
template <class F>
Wait WaitUntil(F&& cond) {
  return Wait{WaitKind::Until, 0, routine_detail::Park(routine_detail::Condition(std::forward<F>(cond)), {}), false};
}
template <class F>
Wait WaitWhile(F&& cond) {
  return Wait{WaitKind::While, 0, routine_detail::Park(routine_detail::Condition(std::forward<F>(cond)), {}), false};
}
Wait WaitFor(const Coroutine& started);  // yield return StartCoroutine(...)

// Starts a routine with no host component (see above); its handle stops it with StopTask.
Coroutine StartTask(Routine routine, std::string name = {});
void StopTask(const Coroutine& task);

struct RoutineState {
  Script* host = nullptr;  // none for a task
  std::shared_ptr<struct LifeToken> hostToken;
  Routine::Handle root;
  std::coroutine_handle<Routine::promise_type> current;  // innermost running frame
  WaitSpec wait;
  double waitStartScaled = 0, waitStartReal = 0;
  long long waitFrame = -1;
  bool done = false;
  bool running = false;  // inside resume: destruction is deferred
  bool stopRequested = false;
  bool failed = false;
  std::string name;  // method name when started by name
  ~RoutineState();
};

}  // namespace engine
