/*
 * Each tween is built from a getter that reads the widget's present value and a setter that writes
 * the new one, then given the widget as its target. The lambdas hold raw pointers, so the target
 * is what ties the tween's life to the widget's. A null widget gives an empty Tween.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween UiTweens::Color(Graphic* g, const engine::Color& to, float duration) {
  if (!g) return {};
  return Tween::To<engine::Color>([g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, to, duration)
      .SetTarget(g);
}

Tween UiTweens::Fade(Graphic* g, float alpha, float duration) {
  if (!g) return {};
  // A graphic's alpha is part of its colour, so the fade reads and writes a whole colour; a canvas
  // group has a plain float.
  return Tween::ToAlpha([g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, alpha, duration)
      .SetTarget(g);
}

Tween UiTweens::Fade(CanvasGroup* group, float alpha, float duration) {
  if (!group) return {};
  return Tween::To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration)
      .SetTarget(group);
}

Tween UiTweens::FillAmount(Image* image, float to, float duration) {
  if (!image) return {};
  return Tween::To<float>([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, to,
                          duration)
      .SetTarget(image);
}

Tween UiTweens::AnchorPos(RectTransform* rect, const Vector2& to, float duration) {
  if (!rect) return {};
  return Tween::To<Vector2>([rect] { return rect->anchoredPosition(); },
                            [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, to, duration)
      .SetTarget(rect);
}

}  // namespace engine
