/*
 * Keeps a list of root tweens and advances the playing ones each frame in list order. Callbacks
 * may add or kill tweens while the list is being walked, so loops that can run them go by index
 * and hold their own reference, and killing only marks an entry. OnTweens removes dead and nested
 * entries once its walk is over; until then the Live test hides them from kills and queries.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
bool Live(const TweenCore& t) { return !t.killed() && !t.parent; }
}  // namespace

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenSystem::OnTweens() {
  const TimeState& time = Engine::Current().time();
  const size_t count = tweens_.size();  // tweens made from here on wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> t = tweens_[i];  // kept alive through its callbacks
    if (!Live(*t)) continue;
    // Tested before playing(), so a paused tween whose target is gone is dropped as well.
    if (t->TargetLost()) {
      t->KillSilently();
      continue;
    }
    if (t->playing()) t->Advance(t->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  // Erasing only after the loop keeps the indices and the count taken above valid.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !Live(*t); });
}

template <class Match>
int TweenSystem::KillWhere(Match match, bool complete) {
  int n = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenCore> t = tweens_[i];
    if (!Live(*t) || !match(*t)) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
  // A tween whose target is gone also yields null from Get(), so a null argument would match it.
  if (!target) return 0;
  return KillWhere([target](const TweenCore& t) { return t.hasTarget && t.target.Get() == target; }, complete);
}

int TweenSystem::KillId(const std::string& id, bool complete) {
  return KillWhere([&id](const TweenCore& t) { return t.id == id; }, complete);
}

int TweenSystem::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(const Object* target, bool alsoPlaying) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
    // With alsoPlaying set, paused tweens do not count, while one still spending its delay does.
    return Live(*t) && t->hasTarget && t->target.Get() == target && (!alsoPlaying || t->playing());
  });
}

bool TweenSystem::IsTweeningId(const std::string& id, bool alsoPlaying) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
    return Live(*t) && t->id == id && (!alsoPlaying || t->playing());
  });
}

int TweenSystem::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return Live(*t); }));
}

}  // namespace engine
