#pragma once
// SequenceCore: a timeline of nested tweens and callbacks.
//
// Guarantees: a nested tween starts (takes its start values, calls onStart) only when the
// playhead first reaches it, so a tween appended after another on the same property starts from
// where the first one left it. Moving forward, items are visited in the order they were added and
// a callback fires when the playhead passes its time; moving back (yoyo passes, rewinds, playing
// backwards), items are visited in reverse so the earliest ones set the values last; callbacks do
// not fire backwards. A nested tween that is already where the playhead puts it is not written,
// so a finished tween leaves its property to later ones. A nested tween's delay moves its place
// on the timeline; endless loops inside a sequence play once. Nothing can be added once the
// sequence has started.
// Keeps: the items with their start times, the last place for Join, and the playhead.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
 public:
  SequenceCore();

  bool Append(const std::shared_ptr<TweenCore>& t);
  bool Join(const std::shared_ptr<TweenCore>& t);
  bool Insert(double at, const std::shared_ptr<TweenCore>& t);
  bool AppendInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(double at, std::function<void()> callback);

 protected:
  void Evaluate(float eased, int loopIndex) override;
  void OnKilled() override;

 private:
  struct Item {
    double start = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
  };
  bool Open(const char* what) const;
  bool Place(double at, const std::shared_ptr<TweenCore>& t);
  void MovePlayhead(double p);

  std::vector<Item> items_;
  double lastPlace_ = 0;
  double playhead_ = -1;  // -1: before the start, so callbacks at 0 fire
  int playLoop_ = -1;
};

}  // namespace engine
