/*
 * Keeps the lists of enabled animation components and ticks them once per frame, and serves
 * controllers and clip lengths from caches filled on first use. Components add and remove
 * themselves; the lists hold Refs and own nothing. A failed read is cached just like a good one,
 * so later requests neither read again nor repeat the message.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelineDirector.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace engine {

template <class T>
void AnimationSystem::AddTo(std::vector<Ref<T>>& list, T* item) {
  // A second Add of the same item is ignored; a duplicate entry would tick the component twice per
  // frame.
  for (auto& r : list)
    if (r.Get() == item) return;
  list.emplace_back(item);
}

template <class T>
void AnimationSystem::RemoveFrom(std::vector<Ref<T>>& list, T* item) {
  // Also drops entries whose object has gone, so dead Refs do not pile up.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.Get() == item; }),
             list.end());
}

void AnimationSystem::Add(Animator* a) { AddTo(animators_, a); }
void AnimationSystem::Remove(Animator* a) { RemoveFrom(animators_, a); }
void AnimationSystem::Add(TimelineDirector* d) { AddTo(directors_, d); }
void AnimationSystem::Remove(TimelineDirector* d) { RemoveFrom(directors_, d); }
void AnimationSystem::Add(VideoPlayer* v) { AddTo(videos_, v); }
void AnimationSystem::Remove(VideoPlayer* v) { RemoveFrom(videos_, v); }

void AnimationSystem::OnAnimators() {
  const TimeState& t = Engine::Current().time();
  // The copy may hold components switched off or destroyed since it was made, hence the test
  // before each Tick. Each list is copied only when its turn comes, so an animator enabled by a
  // director's signal still runs in this frame.
  auto directors = directors_;
  for (auto& r : directors)
    if (TimelineDirector* d = r.Get(); d && d->isActiveAndEnabled())
      Guarded("timeline director", [&] { d->Tick(t.deltaTime, t.unscaledDeltaTime); });
  auto videos = videos_;
  for (auto& r : videos)
    if (VideoPlayer* v = r.Get(); v && v->isActiveAndEnabled())
      Guarded("video player", [&] { v->Tick(t.unscaledDeltaTime); });
  auto animators = animators_;
  for (auto& r : animators)
    if (Animator* a = r.Get(); a && a->isActiveAndEnabled())
      Guarded("animator", [&] {
        // UnscaledTime takes the frame's unscaled delta; any other mode follows the scaled one.
        a->RunUpdate(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
      });
}

std::shared_ptr<const AnimatorController> AnimationSystem::Controller(const std::string& name) {
  auto it = controllers_.find(name);
  if (it != controllers_.end()) return it->second;
  auto c = AnimatorController::Load(name);
  controllers_[name] = c;  // a failure is kept too, so it is reported once
  return c;
}

std::optional<double> AnimationSystem::VideoLength(const std::string& clip) {
  if (!videoLengths_) {
    // The map is created before the file is read, so a missing or broken file leaves it empty and
    // is not tried again.
    videoLengths_.emplace();
    if (auto text = Content::Read("videos.json")) {
      try {
        auto j = nlohmann::json::parse(*text);
        if (!j.is_object()) throw std::runtime_error("expected an object of clip lengths");
        for (auto& [name, length] : j.items()) {
          // Entries are judged one by one: a length of 0, -3 or "5" is reported and skipped while
          // the rest stay usable.
          if (length.is_number() && length.get<double>() > 0) (*videoLengths_)[name] = length.get<double>();
          else Log::Error("videos.json: clip '{}' needs a positive length in seconds", name);
        }
      } catch (const std::exception& e) {
        Log::Error("videos.json: {}", e.what());
      }
    } else {
      Log::Warning("videos.json not found: no video clips");
    }
  }
  auto it = videoLengths_->find(clip);
  if (it == videoLengths_->end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
