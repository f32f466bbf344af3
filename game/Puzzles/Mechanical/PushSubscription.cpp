/*
 * Stores each handle beside its subscription id, so a listener can be taken off the same handle it
 * was added to, newest first.
 */
#include "game/Puzzles/Mechanical/PushSubscription.h"

namespace game {

PushingObject* PushSubscription::Running(const std::vector<engine::Ref<PushingObject>>& handles) {
  for (const auto& handle : handles)
    if (handle && handle->IsPushingObjectEnabled) return handle.Get();
  return nullptr;
}

void PushSubscription::Add(PushingObject* handle, std::function<void(float)> handler) {
  if (!handle) return;
  subscribed_.emplace_back(engine::Ref<PushingObject>(handle), handle->OnObjectRotated.Subscribe(std::move(handler)));
}

void PushSubscription::RemoveOne() {
  if (subscribed_.empty()) return;
  // Copied out before pop_back destroys the element; an empty handle just loses its entry.
  auto [handle, id] = subscribed_.back();
  subscribed_.pop_back();
  if (handle) handle->OnObjectRotated.Unsubscribe(id);
}

}  // namespace game
