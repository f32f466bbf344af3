#pragma once
// Named eases: how a tween's progress (0..1 of its time) maps onto its value (0..1 of the change,
// overshooting for back and elastic). Scenes name them ("InBack", "OutQuad"...).
namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;

  // Standard shapes: back overshoots by kDefaultOvershoot, elastic swings with amplitude 1.
  static float Evaluate(Ease ease, float t);
  // `overshootOrAmplitude`: the overshoot of back eases, the amplitude of elastic ones (at least
  // 1); `period`: the swing period of elastic eases (0 for the standard one). Others ignore both.
  static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

  // Registers the names for scene fields (EnumNames).
  static void RegisterNames();
};

}  // namespace engine
