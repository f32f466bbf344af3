#pragma once
// Plain events: subscribe (returns a handle), unsubscribe by handle, raise. Each handler call is
// guarded; handlers added or removed while raising take effect from the next raise.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

using EventHandle = int;

template <class... A>
class Event {
 public:
  using Handler = std::function<void(A...)>;
  EventHandle Subscribe(Handler h) {
    handlers_.push_back({++next_, std::move(h)});
    return next_;
  }
  void Unsubscribe(EventHandle id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == id) {
        handlers_.erase(it);
        return;
      }
  }
  void Raise(A... args) const {
    auto copy = handlers_;
    for (auto& entry : copy) {
      auto& h = entry.second;  // named: a lambda may not capture a structured binding in clang 14
      if (StillSubscribed(entry.first)) Guarded("event handler", [&] { h(args...); });
    }
  }
  bool HasSubscribers() const { return !handlers_.empty(); }
  int SubscriberCount() const { return static_cast<int>(handlers_.size()); }
  void Clear() { handlers_.clear(); }

 private:
  bool StillSubscribed(EventHandle id) const {
    for (auto& p : handlers_)
      if (p.first == id) return true;
    return false;
  }
  std::vector<std::pair<EventHandle, Handler>> handlers_;
  EventHandle next_ = 0;
};

}  // namespace engine
