#pragma once
// The on-screen rectangle of a UI object, kept beside its Transform: anchored position, size,
// anchors and pivot, in canvas pixels. There is no layout pass; the rectangle's size is its size
// delta plus, for stretched anchors, the stretched share of the parent rectangle.
//
// Placement: the rectangle writes its object's local x and y (z is left alone), so every UI
// object has a world position that can be converted into another parent's space. The local point
// is the anchor reference (the anchors' box inside the parent rectangle, read at this pivot) plus
// the anchored position; the parent rectangle's own pivot is its local origin. A change of the
// anchored position, anchors or pivot places the object again; a change of size, anchors or pivot
// also places the children, whose anchor boxes moved. A rectangle without a parent rectangle (a
// canvas root) leaves its Transform as the scene or code put it. Move UI objects through their
// rectangle: a direct move of the Transform is overwritten the next time the rectangle is placed.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 p);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s);
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 a);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 a);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 p);

  // Width and height in canvas pixels.
  Vector2 rectSize() const;
  RectTransform* parentRect() const;
  // Where the anchored position is counted from, in the parent's local space.
  Vector2 anchorReference() const;
  // Writes the local x and y from the rectangle (after a reparent, for instance).
  void Place();

  void OnFieldsLoaded() override { Place(); }
  static void Bind(ClassBinder<RectTransform>& b);

 protected:
  void EngineAwake() override { Place(); }

 private:
  void PlaceChildren();
  Vector2 anchoredPosition_{0.f, 0.f};
  Vector2 sizeDelta_{100.f, 100.f};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
