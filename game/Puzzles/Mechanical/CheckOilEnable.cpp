/*
 * Fills and empties the socket as a pipe piece enters and leaves its trigger, with isOilEnable
 * letting each change through once. Colliders without a pipe tag are ignored silently. The oil
 * clip plays forward on filling and backwards on emptying.
 */
#include "game/Puzzles/Mechanical/CheckOilEnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/Puzzles/Mechanical/CheckTargetedOilPipe.h"
#include "game/Puzzles/Mechanical/OilTankHandle.h"

namespace game {

namespace {

// Logged for a repeated enter or exit as well as for a differing tag.
constexpr const char* kMismatch = "Trigger failed! Enums don't match.";

CheckTargetedOilPipe* PipeOf(engine::Collider* other) {
  return other ? other->gameObject()->GetComponent<CheckTargetedOilPipe>() : nullptr;
}

}  // namespace

void CheckOilEnable::OnTriggerEnter(engine::Collider* other) {
  CheckTargetedOilPipe* pipe = PipeOf(other);
  if (!pipe) return;
  if (pipe->targetedOilPipe != targetedOilPipe || isOilEnable) {
    engine::Log::Info(kMismatch);
    return;
  }
  // The tank has the flag before PuzzleCompletedFromPipe can be called below.
  if (tankHandle) tankHandle->isPuzzleCompletion = isPuzzleCompletion;
  isOilEnable = true;
  if (OilObject) {
    OilObject->PlayForward();
    OilObject->gameObject()->SetActive(true);
  }
  // Comes last, so the socket is already marked as filled and its oil is showing when the tank is
  // told.
  if (isPuzzleCompletion && tankHandle) tankHandle->PuzzleCompletedFromPipe();
}

void CheckOilEnable::OnTriggerExit(engine::Collider* other) {
  CheckTargetedOilPipe* pipe = PipeOf(other);
  if (!pipe) return;
  if (pipe->targetedOilPipe != targetedOilPipe || !isOilEnable) {
    engine::Log::Info(kMismatch);
    return;
  }
  isOilEnable = false;
  if (OilObject) {
    OilObject->PlayBackwards();
    // The object stays active for one more second so that the backward play can be seen; hiding it
    // at once would cut the clip off.
    Invoke("HideOil", kHideOilSeconds);
  }
}

void CheckOilEnable::HideOil() {
  if (OilObject) OilObject->gameObject()->SetActive(false);
}

void CheckOilEnable::Bind(engine::ClassBinder<CheckOilEnable>& b) {
  using C = CheckOilEnable;
  b.Field("targetedOilPipe", &C::targetedOilPipe)
      .Field("OilObject", &C::OilObject)
      .Field("isOilEnable", &C::isOilEnable)
      .Field("tankHandle", &C::tankHandle)
      .Field("isPuzzleCompletion", &C::isPuzzleCompletion)
      .Method("HideOil", &C::HideOil);
}

}  // namespace game
