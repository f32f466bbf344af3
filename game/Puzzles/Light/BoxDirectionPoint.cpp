/*
 * Hands a cell's neighbour points to a box on enter and takes them back on exit, by writing the
 * box's directionTransform; isAreaFree is kept separately by the stay and exit callbacks.
 */
#include "game/Puzzles/Light/BoxDirectionPoint.h"

#include "engine/core/GameObject.h"
#include "game/Puzzles/Light/LightEmissionBoxHandler.h"

namespace game {

namespace {

LightEmissionBoxHandler* BoxOf(engine::Collider* other) {
  if (!other || !other->CompareTag("Box")) return nullptr;
  return other->GetComponent<LightEmissionBoxHandler>();
}

}  // namespace

void BoxDirectionPoint::OnTriggerEnter(engine::Collider* other) {
  if (LightEmissionBoxHandler* box = BoxOf(other)) UpdateDirection(box, true);
}

void BoxDirectionPoint::OnTriggerStay(engine::Collider* other) {
  if (other && other->CompareTag("Box")) isAreaFree = true;
}

void BoxDirectionPoint::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->CompareTag("Box")) return;
  // Cleared before the component lookup, so a collider tagged "Box" without a
  // LightEmissionBoxHandler still resets the flag.
  isAreaFree = false;
  if (LightEmissionBoxHandler* box = other->GetComponent<LightEmissionBoxHandler>()) UpdateDirection(box, false);
}

void BoxDirectionPoint::UpdateDirection(LightEmissionBoxHandler* boxHandler, bool setValue) {
  if (!boxHandler) return;
  DirectionTransform& t = boxHandler->directionTransform;
  // A direction without its flag leaves the box's slot untouched both ways. With only Forward
  // flagged, entering writes ForwardTransform alone and leaving empties that one alone.
  auto put = [setValue](bool flag, engine::Ref<engine::Transform>& slot, const engine::Ref<engine::Transform>& point) {
    if (flag) slot = setValue ? point : engine::Ref<engine::Transform>();
  };
  put(direction.Forward, t.ForwardTransform, direction.ForwardPoint);
  put(direction.Backward, t.BackwardTransform, direction.BackwardPoint);
  put(direction.Right, t.RightTransform, direction.RightPoint);
  put(direction.Left, t.LeftTransform, direction.LeftPoint);
}

void BoxDirectionPoint::Bind(engine::ClassBinder<BoxDirectionPoint>& b) {
  b.Field("isAreaFree", &BoxDirectionPoint::isAreaFree).Field("direction", &BoxDirectionPoint::direction);
}

}  // namespace game
