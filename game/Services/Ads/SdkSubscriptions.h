#pragma once
// The ad-service event handlers one component registered, so that they all leave with it: a
// destroyed or replaced ad object must never answer an ad event again.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace game {

class SdkSubscriptions {
 public:
  template <class... A, class F>
  void Add(engine::Event<A...>& event, F&& handler) {
    engine::EventHandle h = event.Subscribe(std::forward<F>(handler));
    undo_.push_back([&event, h] { event.Unsubscribe(h); });
  }
  bool empty() const { return undo_.empty(); }
  void Clear() {
    for (auto& u : undo_) u();
    undo_.clear();
  }

 private:
  std::vector<std::function<void()>> undo_;
};

}  // namespace game
