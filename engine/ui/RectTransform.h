#pragma once
// The on-screen rectangle of a UI object, kept beside its Transform: anchored position, size,
// anchors and pivot, in canvas pixels. There is no layout pass; the rectangle's size is its size
// delta plus, for stretched anchors, the stretched share of the parent rectangle.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 a) { anchorMin_ = a; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 a) { anchorMax_ = a; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 p) { pivot_ = p; }

  // Width and height in canvas pixels.
  Vector2 rectSize() const;
  RectTransform* parentRect() const;

  static void Bind(ClassBinder<RectTransform>& b);

 private:
  Vector2 anchoredPosition_{0.f, 0.f};
  Vector2 sizeDelta_{100.f, 100.f};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
