#pragma once
// A tween of a plain value (float, Vector2, Vector3, Vector4 / Color) read through a getter and
// written through a setter. Relative ends add to the start value; from-tweens swap start and end.
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
class ValueTween : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  ValueTween(Getter getter, Setter setter, T end, double seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), given_(end) {
    duration = seconds;
  }

 protected:
  void Startup() override {
    T current = getter_();
    T other = relative ? current + given_ : given_;
    start_ = from ? other : current;
    change_ = (from ? current : other) - start_;
  }
  void Evaluate(float eased, int loopIndex) override {
    float k = eased;
    if (loopType == LoopType::Incremental) k += static_cast<float>(loopIndex);
    setter_(start_ + change_ * k);
  }

 private:
  Getter getter_;
  Setter setter_;
  T given_;
  T start_{};
  T change_{};
};

extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Vector4>;

}  // namespace engine
