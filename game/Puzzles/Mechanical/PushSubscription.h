#pragma once
// PushSubscription: the subscriptions of a follower to the `OnObjectRotated` event of push
// handles. Each `Add` is one more subscription (a follower subscribed twice reacts twice); when the
// follower goes, `RemoveOne` takes one subscription off the handle it subscribed to last.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Movement/PushingObject.h"

namespace game {

class PushSubscription {
 public:
  // The first handle of `handles` whose interaction runs; none when none does.
  static PushingObject* Running(const std::vector<engine::Ref<PushingObject>>& handles);
  void Add(PushingObject* handle, std::function<void(float)> handler);
  // A follower (with `pushingObjects`, `currentPushingObject` and `HandleObjectRotated(float)`)
  // takes the running handle of its list and listens to it.
  template <class F>
  void Follow(F* follower) {
    follower->currentPushingObject = Running(follower->pushingObjects);
    engine::Ref<F> self(follower);
    Add(follower->currentPushingObject.Get(), [self](float input) {
      if (self) self->HandleObjectRotated(input);
    });
  }
  void RemoveOne();

 private:
  std::vector<std::pair<engine::Ref<PushingObject>, engine::EventHandle>> subscribed_;
};

}  // namespace game
