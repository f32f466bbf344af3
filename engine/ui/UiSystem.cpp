/*
 * Holds the running animations and enabled scroll views and steps them once per OnTweens call,
 * animations first. Registering and unregistering can be repeated without harm.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiAnimation.h"

namespace engine {

namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  for (auto& r : list)
    if (r.Get() == item) return;
  list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
  // Also sweeps out references whose object is gone.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.Get() == item; }),
             list.end());
}
}  // namespace

UiSystem& UiSystem::Current() { return Engine::Current().System<UiSystem>(); }

UiSystem* UiSystem::Find() {
  Engine* e = Engine::TryCurrent();
  // Null without a current engine, so components being torn down can skip unregistering.
  return e ? e->FindSystem<UiSystem>() : nullptr;
}

void UiSystem::Add(UiAnimation* a) { AddOnce(animations_, a); }
void UiSystem::Remove(UiAnimation* a) { RemoveItem(animations_, a); }
void UiSystem::Add(ScrollRect* s) { AddOnce(scrollRects_, s); }
void UiSystem::Remove(ScrollRect* s) { RemoveItem(scrollRects_, s); }

void UiSystem::OnTweens() {
  // Copies: callbacks may start, stop or destroy animations.
  auto animations = animations_;
  // An entry stopped during the pass is still visited but does nothing, a destroyed one reads as
  // null, and a newly added one waits for the next pass.
  for (auto& a : animations)
    if (UiAnimation* anim = a.Get()) anim->Advance();
  float dt = Time::unscaledDeltaTime();
  // Copied after the animations ran, so views their callbacks enabled are included.
  auto scrolls = scrollRects_;
  for (auto& s : scrolls)
    if (ScrollRect* view = s.Get()) view->Tick(dt);
}

}  // namespace engine
