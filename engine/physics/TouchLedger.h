#pragma once
// TouchLedger: which pairs of colliders touched at the last physics step, and what changed since.
//
// Guarantees: a pair touching now that did not at the previous step, or whose colliders re-joined
// the world since, gives Enter; one touching at both steps gives Stay; one that touched before and
// does not now gives Exit, but only while both colliders are still in the world as they were: a
// pair whose collider was switched off, deactivated or destroyed is dropped without an event.
// Events come in the order of the pair key (the two instance ids, lower first), so a run is
// reproducible whatever order the pairs were found in.
// Assumes: C has GetInstanceID() and registration() (changes on every join, 0 while out).
// Data: the pairs of the previous step sorted by key (weak refs plus the registrations the pair
// began with), and this step's pairs as they are reported, with an index by key.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class C, class Payload>
class TouchLedger {
 public:
  enum class Phase { Enter, Stay, Exit };
  struct Pair {
    uint64_t key = 0;
    Ref<C> a, b;  // a has the lower instance id
    unsigned regA = 0, regB = 0;
    Payload data{};
    bool Current() const {
      C* x = a.Get();
      C* y = b.Get();
      return x && y && x->registration() == regA && y->registration() == regB;
    }
  };
  struct Event {
    Phase phase;
    Pair pair;
  };

  static uint64_t KeyOf(const C* x, const C* y) {
    auto ix = static_cast<uint32_t>(x->GetInstanceID()), iy = static_cast<uint32_t>(y->GetInstanceID());
    if (ix > iy) std::swap(ix, iy);
    return (uint64_t(ix) << 32) | iy;
  }

  // Starts collecting this step's pairs.
  void Begin() {
    current_.clear();
    index_.clear();
  }

  // Records that x and y touch now; reporting a pair again returns the same record.
  Pair& Touch(C* x, C* y) {
    uint64_t key = KeyOf(x, y);
    auto [it, fresh] = index_.try_emplace(key, current_.size());
    if (!fresh) return current_[it->second];
    if (x->GetInstanceID() > y->GetInstanceID()) std::swap(x, y);
    Pair& p = current_.emplace_back();
    p.key = key;
    p.a = Ref<C>(x);
    p.b = Ref<C>(y);
    p.regA = x->registration();
    p.regB = y->registration();
    return p;
  }

  // Ends the step: the events since the previous one, in key order.
  void End(std::vector<Event>& events) {
    std::sort(current_.begin(), current_.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
      if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
        if (previous_[i].Current()) events.push_back(Event{Phase::Exit, std::move(previous_[i])});
        ++i;
        continue;
      }
      Pair& now = current_[j];
      bool stayed = i < previous_.size() && previous_[i].key == now.key && previous_[i].regA == now.regA &&
                    previous_[i].regB == now.regB;
      if (i < previous_.size() && previous_[i].key == now.key) ++i;
      Event& e = events.emplace_back();
      e.phase = stayed ? Phase::Stay : Phase::Enter;
      e.pair.key = now.key;
      e.pair.a = now.a;
      e.pair.b = now.b;
      e.pair.regA = now.regA;
      e.pair.regB = now.regB;
      e.pair.data = std::move(now.data);
      now.data = Payload{};
      ++j;
    }
    previous_.swap(current_);
    current_.clear();
    index_.clear();
  }

  size_t size() const { return previous_.size(); }
  void Clear() {
    previous_.clear();
    current_.clear();
    index_.clear();
  }

 private:
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::unordered_map<uint64_t, size_t> index_;
};

}  // namespace engine
