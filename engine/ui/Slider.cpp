/*
 * Funnels value and range changes through Set, which clamps, compares and then notifies. Dragging
 * keeps a separate unrounded value and feeds it through the same path.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float v) const {
  // The bounds are sorted because std::clamp requires low not above high, and the minimum may
  // exceed the maximum, also briefly while both are being changed.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float v, bool notify) {
  float next = Clamped(v);
  if (next == value_) return;
  // Stored before the event, so a listener reading value() sees the new one.
  value_ = next;
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range has no meaningful share, so it is answered before interpolating.
  if (maxValue_ == minValue_) return 0.f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

float Slider::DragWidth() const {
  auto* rect = GetComponent<RectTransform>();
  float w = rect ? rect->rectSize().x : 0.f;
  return w > 0.f ? w : 100.f;  // without a rectangle, 100 pixels span the range
}

bool Slider::HandlesPointer(PointerEventType type) const {
  switch (type) {
    case PointerEventType::BeginDrag:
    case PointerEventType::Drag:
    case PointerEventType::EndDrag: return true;
    default: return Selectable::HandlesPointer(type);
  }
}

void Slider::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  switch (type) {
    // Starts from the current value, so the slider moves relative to where it was and does not
    // jump to the pointer.
    case PointerEventType::BeginDrag: dragValue_ = value_; break;
    case PointerEventType::Drag:
      if (!IsInteractable()) return;
      // Accumulated unrounded: on a whole-number slider from 0 to 10 and 200 pixels wide, a 4
      // pixel step adds 0.2, which would be lost each time if rounding fed back into the sum.
      dragValue_ += data.delta.x / DragWidth() * (maxValue_ - minValue_);
      // Overshoot past an end is discarded, so dragging back moves the value at once.
      dragValue_ = std::clamp(dragValue_, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
      SetValue(dragValue_);
      break;
    case PointerEventType::EndDrag: break;
    default: Selectable::OnPointerEvent(type, data);
  }
}

void Slider::Bind(ClassBinder<Slider>& b) {
  b.Base<Selectable>();
  b.Field("minValue", &Slider::minValue_);
  b.Field("maxValue", &Slider::maxValue_);
  b.Field("wholeNumbers", &Slider::wholeNumbers_);
  b.Field("value", &Slider::value_);
  b.Field("onValueChanged", &Slider::onValueChanged);
  b.Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
