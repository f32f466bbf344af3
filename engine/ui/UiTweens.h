#pragma once
// Tweens of UI values: colours and fades of graphics (images, texts), canvas-group fades, image
// fill and anchored positions. Each has its widget as target, so it dies with it.
#include "engine/core/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class CanvasGroup;
class RectTransform;

class UiTweens {
 public:
  static Tween Color(Graphic* g, const engine::Color& to, float duration);
  static Tween Fade(Graphic* g, float alpha, float duration);
  static Tween Fade(CanvasGroup* group, float alpha, float duration);
  static Tween FillAmount(Image* image, float to, float duration);
  static Tween AnchorPos(RectTransform* rect, const Vector2& to, float duration);
};

}  // namespace engine
