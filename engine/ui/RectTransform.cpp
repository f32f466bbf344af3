/*
 * Turns anchors, pivot and anchored position into a local position on the object's Transform. A
 * setter stores its value, places this rectangle if its own point depends on that value, then
 * walks down the children whose anchor boxes moved. Sizes are computed on demand up the parent
 * chain, so nothing cached can go stale.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::rectSize() const {
  Vector2 size = sizeDelta_;
  // Equal anchors need no parent lookup. With x anchors 0 and 1, equal y anchors, a size delta of
  // (-20, 30) and a parent 200 wide, the size is 180 by 30.
  if (anchorMin_ != anchorMax_)
    if (RectTransform* parent = parentRect()) size += parent->rectSize() * (anchorMax_ - anchorMin_);
  return size;
}

Vector2 RectTransform::anchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {0.f, 0.f};
  Vector2 size = parent->rectSize();
  // The corners are measured from the parent's pivot, its local origin. For a 200 by 100 parent
  // with pivot 0.5 and anchors 0 to 1, low is (-100, -50) and high is (100, 50); a pivot of 0 here
  // gives low, 0.5 gives (0, 0).
  Vector2 low = (anchorMin_ - parent->pivot()) * size;
  Vector2 high = (anchorMax_ - parent->pivot()) * size;
  return low + (high - low) * pivot_;
}

void RectTransform::Place() {
  if (!parentRect()) return;
  Vector2 at = anchorReference() + anchoredPosition_;
  Transform* t = transform();
  t->SetLocalPosition(Vector3(at.x, at.y, t->localPosition().z));
}

void RectTransform::PlaceChildren() {
  // Parent before child, all the way down, because a stretched child changes size too and moves
  // its own children's anchor boxes. A child without a rectangle ends the descent, just as
  // parentRect looks no further than the direct parent.
  for (Transform* child : transform()->children())
    if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) {
      rect->Place();
      rect->PlaceChildren();
    }
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  anchoredPosition_ = p;
  Place();
}

void RectTransform::SetSizeDelta(Vector2 s) {
  sizeDelta_ = s;
  // The own position does not depend on the own size, so only the children are placed.
  PlaceChildren();
}

void RectTransform::SetAnchorMin(Vector2 a) {
  anchorMin_ = a;
  Place();
  PlaceChildren();
}

void RectTransform::SetAnchorMax(Vector2 a) {
  anchorMax_ = a;
  Place();
  PlaceChildren();
}

void RectTransform::SetPivot(Vector2 p) {
  pivot_ = p;
  Place();
  PlaceChildren();
}

void RectTransform::Bind(ClassBinder<RectTransform>& b) {
  b.Field("anchoredPosition", &RectTransform::anchoredPosition_);
  b.Field("sizeDelta", &RectTransform::sizeDelta_);
  b.Field("anchorMin", &RectTransform::anchorMin_);
  b.Field("anchorMax", &RectTransform::anchorMax_);
  b.Field("pivot", &RectTransform::pivot_);
}

}  // namespace engine
