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
  if (anchorMin_ != anchorMax_)
    if (RectTransform* parent = parentRect()) size += parent->rectSize() * (anchorMax_ - anchorMin_);
  return size;
}

void RectTransform::Bind(ClassBinder<RectTransform>& b) {
  b.Field("anchoredPosition", &RectTransform::anchoredPosition_);
  b.Field("sizeDelta", &RectTransform::sizeDelta_);
  b.Field("anchorMin", &RectTransform::anchorMin_);
  b.Field("anchorMax", &RectTransform::anchorMax_);
  b.Field("pivot", &RectTransform::pivot_);
}

}  // namespace engine
