#pragma once
// Sequence: a tween made of tweens and callbacks on one timeline (see SequenceCore for the rules).
//
//   Sequence s = Sequence::Create();
//   s.Append(TransformTweens::Scale(t, 2.1f, 0.5f).SetEase(Ease::OutBounce))
//    .Append(TransformTweens::Scale(t, 1.f, 0.5f).SetEase(Ease::InBounce))
//    .AppendCallback([] { ... });
//
// Its ease is Linear unless set. The tweens added are taken out of the run's own list.
#include <functional>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  Sequence& Append(const Tween& t);
  Sequence& Join(const Tween& t);  // at the place of the item added last
  Sequence& Insert(float at, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  explicit Sequence(std::shared_ptr<SequenceCore> core);
  SequenceCore* sequence() const;
};

}  // namespace engine
