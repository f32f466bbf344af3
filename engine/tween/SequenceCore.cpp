/*
 * Lays tweens and callbacks out on a timeline in seconds and plays them by moving one playhead.
 * The adding methods fill items_ and stretch duration, and Open refuses them once the sequence has
 * started. Evaluate turns the eased fraction into a time, and MovePlayhead seeks the nested tweens
 * and fires the callbacks between the old and the new time.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SequenceCore::SequenceCore() {
  ease = Ease::Linear;
  takesDefaultEase = false;
}

bool SequenceCore::Open(const char* what) const {
  if (!started() && !killed()) return true;
  Log::Warning("Sequence: {} refused, the sequence has already started", what);
  return false;
}

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& t) {
  if (!Open("adding a tween")) return false;
  if (!t || t.get() == this || t->parent || t->killed() || t->started()) {
    Log::Warning("Sequence: only a fresh tween that belongs to no sequence can be added");
    return false;
  }
  t->parent = this;
  if (t->loops < 0) t->loops = 1;
  Item item;
  // The delay moves into the start time, while lastPlace_ keeps the place without it. Appending at
  // 2 a tween with delay 0.5 and Total 1 gives start 2.5, duration 3.5 and lastPlace_ 2, so a
  // following Join is placed at 2.
  item.start = at + std::max(0.0, t->delay);
  t->delay = 0;
  item.tween = t;
  lastPlace_ = at;
  duration = std::max(duration, item.start + t->Total());
  items_.push_back(std::move(item));
  return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& t) { return Place(duration, t); }
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& t) { return Place(lastPlace_, t); }
bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& t) { return Place(std::max(0.0, at), t); }

bool SequenceCore::AppendInterval(double seconds) {
  if (!Open("an interval")) return false;
  lastPlace_ = duration;
  duration += std::max(0.0, seconds);
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) { return InsertCallback(duration, std::move(callback)); }

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!Open("a callback")) return false;
  Item item;
  item.start = std::max(0.0, at);
  item.callback = std::move(callback);
  lastPlace_ = item.start;
  duration = std::max(duration, item.start);
  items_.push_back(std::move(item));
  return true;
}

void SequenceCore::Evaluate(float eased, int loopIndex) {
  // The clamp keeps an overshooting ease from moving the playhead off the timeline.
  const double p = std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration;
  // A new restart or incremental pass begins from the top: rewind, then play up to p.
  if (playLoop_ >= 0 && loopIndex != playLoop_ && loopType != LoopType::Yoyo && playhead_ > 0) MovePlayhead(0);
  playLoop_ = loopIndex;
  MovePlayhead(p);
}

void SequenceCore::MovePlayhead(double p) {
  const double previous = playhead_;
  if (p >= previous) {
    for (size_t i = 0; i < items_.size() && !killed(); ++i) {
      Item& it = items_[i];
      if (it.callback) {
        // The old time is excluded and the new one included, so a callback at 1 fires on the step
        // from 0.9 to 1 and not again from 1 to 1.1.
        if (previous < it.start && it.start <= p && !rewinding()) Fire(it.callback, "sequence callback");
        continue;
      }
      if (p < it.start && !it.tween->started()) continue;
      it.tween->SeekNested(p - it.start, rewinding());
    }
  } else {
    for (size_t i = items_.size(); i-- > 0 && !killed();) {
      Item& it = items_[i];
      if (it.tween && it.tween->started()) it.tween->SeekNested(p - it.start, rewinding());
    }
  }
  // Going back to 0 stores -1, so callbacks at 0 lie ahead again for the next forward move. A
  // forward step that lands on 0 stores 0, so they don't fire twice.
  playhead_ = p <= 0 && (p < previous || rewinding()) ? -1 : p;
}

void SequenceCore::OnKilled() {
  for (Item& it : items_)
    if (it.tween) it.tween->KillSilently();
}

}  // namespace engine
