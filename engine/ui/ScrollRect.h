#pragma once
// A scroll view: a content rectangle moved inside a viewport (the view's own rectangle unless one
// is set). The position is normalized per axis, 0..1 (x: 0 shows the content's left edge, y: 1 its
// top). Dragging moves the content along the allowed axes; on release it keeps moving with its
// velocity, slowed by the deceleration rate, on real time. Every change of position raises the
// change event.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour, public PointerHandler {
 public:
  SceneEvent<Vector2> onValueChanged;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* r) { content_.Reset(r); }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r) { viewport_.Reset(r); }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Share of the velocity left after one second.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }

  Vector2 normalizedPosition() const { return position_; }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return position_.x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
  float verticalNormalizedPosition() const { return position_.y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

  // Content pixels per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {0.f, 0.f}; }

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  // Inertia step, run by the UI system once a frame.
  void Tick(float unscaledDt);

  static void Bind(ClassBinder<ScrollRect>& b);
  void OnFieldsLoaded() override;

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;
  void EngineDestroyed() override;

 private:
  // The scrollable distance per axis: content size beyond the viewport.
  Vector2 Range() const;
  // Moves the content by a pixel delta; returns which axes hit an end.
  void MoveContent(Vector2 delta, bool& stoppedX, bool& stoppedY);
  void ApplyToContent();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 position_{0.f, 1.f};
  Vector2 velocity_{0.f, 0.f};
  bool dragging_ = false;
};

}  // namespace engine
