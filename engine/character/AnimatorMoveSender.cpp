/*
 * Relays an animator's moves to a list of receivers held by reference. Callers reach the sender
 * through For, which reuses the one on the animator's object or adds it. Dead references are
 * purged on registration, removal and dispatch alike.
 */
#include "engine/character/AnimatorMoveSender.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace engine {

AnimatorMoveSender* AnimatorMoveSender::For(Animator* animator) {
  if (!animator) return nullptr;
  if (auto* s = animator->GetComponent<AnimatorMoveSender>()) return s;
  return animator->gameObject()->AddComponent<AnimatorMoveSender>();
}

void AnimatorMoveSender::AddReceiver(AnimatorMoveReceiver* receiver) {
  // Removing first keeps a single entry per receiver; registering again moves it to the end of the
  // order.
  RemoveReceiver(receiver);
  if (receiver) receivers_.emplace_back(receiver);
}

void AnimatorMoveSender::RemoveReceiver(AnimatorMoveReceiver* receiver) {
  std::erase_if(receivers_, [receiver](const Ref<AnimatorMoveReceiver>& r) { return !r || r.Get() == receiver; });
}

void AnimatorMoveSender::OnAnimatorMove() {
  std::erase_if(receivers_, [](const Ref<AnimatorMoveReceiver>& r) { return !r; });
  // The loop runs over a copy, so a receiver may register or remove receivers during its call
  // without invalidating the iteration; one added now first hears the next move.
  auto list = receivers_;
  for (auto& r : list) {
    AnimatorMoveReceiver* receiver = r.Get();
    if (!receiver) continue;
    auto* behaviour = dynamic_cast<Behaviour*>(receiver);
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    Guarded("animator move receiver", [&] { receiver->OnAnimatorMoveEvent(); });
  }
}

}  // namespace engine
