#pragma once
// A value in [min, max], whole numbers if asked. Setting the value clamps (and rounds) it and
// raises the change event only when the stored value really changes; SetValueWithoutNotify never
// raises it. Changing the range re-applies the value under the same rule. A horizontal drag moves
// the value by the dragged share of the slider's width.
#include "engine/reflect/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
 public:
  SceneEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  // The value's place in the range, 0..1 (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  static void Bind(ClassBinder<Slider>& b);
  void OnFieldsLoaded() override { Set(value_, false); }

 private:
  float Clamped(float v) const;
  void Set(float v, bool notify);
  float DragWidth() const;

  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  bool wholeNumbers_ = false;
  float value_ = 0.f;
  float dragValue_ = 0.f;  // unrounded value under the pointer while dragging
};

}  // namespace engine
