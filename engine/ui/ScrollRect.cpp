/*
 * Keeps a normalized scroll position and derives the content's anchored position from it. Drag
 * events and the per-frame inertia step both go through MoveContent, which turns pixels into a
 * share of the scrollable range, and then SetNormalizedPosition, which clamps, moves the content
 * and raises the event. Being enabled registers the view for Tick; being disabled or destroyed
 * takes it off again.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetComponent<RectTransform>();
}

Vector2 ScrollRect::Range() const {
  RectTransform* c = content();
  if (!c) return {0.f, 0.f};
  RectTransform* v = viewport();
  Vector2 view = v ? v->rectSize() : Vector2{0.f, 0.f};
  Vector2 r = c->rectSize() - view;
  // Content smaller than the viewport gives 0, not a negative range, so that axis cannot scroll.
  return {std::max(0.f, r.x), std::max(0.f, r.y)};
}

void ScrollRect::ApplyToContent() {
  RectTransform* c = content();
  if (!c) return;
  Vector2 r = Range();
  // With a vertical range of 300, position y 1 puts the content at 0 and y 0.9 puts it at about
  // 30, moved up to show what lies below.
  c->SetAnchoredPosition({-position_.x * r.x, (1.f - position_.y) * r.y});
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  p = {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
  // Compared after clamping, so pushing further against an end raises no event.
  if (p == position_) return;
  position_ = p;
  ApplyToContent();
  onValueChanged.Invoke(position_);
}

void ScrollRect::MoveContent(Vector2 delta, bool& stoppedX, bool& stoppedY) {
  Vector2 r = Range();
  Vector2 next = position_;
  // Content dragged left or up shows what lies right or below it.
  if (horizontal_ && r.x > 0.f) next.x -= delta.x / r.x;
  // The range check also prevents a division by zero. Dragging up 30 pixels over a range of 300
  // lowers y by 0.1.
  if (vertical_ && r.y > 0.f) next.y -= delta.y / r.y;
  // Read before the clamp, so reaching or passing an end counts as stopped.
  stoppedX = next.x <= 0.f || next.x >= 1.f;
  stoppedY = next.y <= 0.f || next.y >= 1.f;
  SetNormalizedPosition(next);
}

bool ScrollRect::HandlesPointer(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::Drag || type == PointerEventType::EndDrag;
}

void ScrollRect::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  switch (type) {
    case PointerEventType::BeginDrag:
      dragging_ = true;
      velocity_ = {0.f, 0.f};
      break;
    case PointerEventType::Drag: {
      bool sx = false, sy = false;
      MoveContent(data.delta, sx, sy);
      float dt = Time::unscaledDeltaTime();
      // The latest drag step sets the release velocity; a frame with no elapsed time keeps the
      // previous one.
      if (dt > 0.f) velocity_ = data.delta / dt;
      if (!horizontal_) velocity_.x = 0.f;
      if (!vertical_) velocity_.y = 0.f;
      break;
    }
    case PointerEventType::EndDrag:
      dragging_ = false;
      if (!inertia_) velocity_ = {0.f, 0.f};
      break;
    default: break;
  }
}

void ScrollRect::Tick(float dt) {
  // While dragging, the drag events move the content themselves, so inertia must not add to them.
  if (dragging_ || dt <= 0.f || (velocity_.x == 0.f && velocity_.y == 0.f)) return;
  bool sx = false, sy = false;
  MoveContent(velocity_ * dt, sx, sy);
  // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, 1000 pixels per
  // second falls to 135 after one second, however many steps that takes. Below 1 pixel per second
  // an axis stops outright.
  velocity_ *= std::pow(decelerationRate_, dt);
  if (sx || std::fabs(velocity_.x) < 1.f) velocity_.x = 0.f;
  if (sy || std::fabs(velocity_.y) < 1.f) velocity_.y = 0.f;
}

void ScrollRect::OnFieldsLoaded() {
  // Loaded values have not been through the setter, so they are clamped here; no change event is
  // raised.
  position_ = {std::clamp(position_.x, 0.f, 1.f), std::clamp(position_.y, 0.f, 1.f)};
  ApplyToContent();
}

void ScrollRect::EngineEnabled() { UiSystem::Current().Add(this); }
void ScrollRect::EngineDisabled() {
  dragging_ = false;
  velocity_ = {0.f, 0.f};
  if (UiSystem* s = UiSystem::Find()) s->Remove(this);
}
void ScrollRect::EngineDestroyed() {
  if (UiSystem* s = UiSystem::Find()) s->Remove(this);
}

void ScrollRect::Bind(ClassBinder<ScrollRect>& b) {
  b.Field("content", &ScrollRect::content_);
  b.Field("viewport", &ScrollRect::viewport_);
  b.Field("horizontal", &ScrollRect::horizontal_);
  b.Field("vertical", &ScrollRect::vertical_);
  b.Field("inertia", &ScrollRect::inertia_);
  b.Field("decelerationRate", &ScrollRect::decelerationRate_);
  b.Field("normalizedPosition", &ScrollRect::position_);
  b.Field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine
