/*
 * Sets the glow of a block and keeps its pick-up triggers in step with it. The block's rigid body
 * does not live as long as the block: the lift destroys it and the drop adds a new one, after
 * which AssignRigidbody passes the new body to the triggers. Awake and Start only prepare the
 * collider and the first glow.
 */
#include "game/Puzzles/Mechanical/BlockHandler.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"
#include "game/Puzzles/Mechanical/BlockPickUpTrigger.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// The collider is taken at once, so that a plate the block already stands on at the start sees it.
void BlockHandler::Awake() {
  if (!blockCollider) blockCollider = GetComponent<engine::BoxCollider>();
}

void BlockHandler::Start() { ChangeBlockEmissionColor(beforeMatchBlock, 1.f); }

void BlockHandler::AssignRigidbody() {
  if (blockPickupTrigger.empty()) {
    engine::Log::Warning("AssignRigidbody: blockPickupTrigger array is null or empty.");
    return;
  }
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) {
    engine::Log::Error("AssignRigidbody: No Rigidbody found on {0}.", gameObject()->name());
    return;
  }
  // A null entry, or one without the component, is logged and skipped, so the remaining triggers
  // still get the body.
  for (const auto& entry : blockPickupTrigger) {
    if (!entry) {
      engine::Log::Warning("AssignRigidbody: A trigger in blockPickupTrigger is null.");
      continue;
    }
    auto* trigger = entry->GetComponent<BlockPickUpTrigger>();
    if (!trigger) {
      engine::Log::Warning("AssignRigidbody: {0} does not have a BlockPickUpTrigger component.", entry->name());
      continue;
    }
    // The triggers on the other sides still refer to the body that the lift destroyed. Without
    // this, a later lift from one of them would find no body and save no physics settings.
    trigger->_rigidbody = body;
  }
}

void BlockHandler::ChangeBlockEmissionColor(const engine::Color& colour, float duration) {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  // A block without a renderer or material simply has no glow, which is not reported.
  if (!renderer || !renderer->material()) return;
  engine::MaterialTweens::Color(renderer->material(), colour, duration, "_EmissionColor");
}

void BlockHandler::CanTriggersEnable(bool enable) {
  for (const auto& trigger : blockPickupTrigger) PuzzleSteps::SetActive(trigger, enable);
  // The button is hidden for both values of enable, so switching the triggers on does not show it
  // by itself.
  PuzzleSteps::ShowActionButton(false);
}

void BlockHandler::Bind(engine::ClassBinder<BlockHandler>& b) {
  using B = BlockHandler;
  b.Field("blockIndex", &B::blockIndex)
      .Field("blockCollider", &B::blockCollider)
      .Field("blockPickupTrigger", &B::blockPickupTrigger)
      .Field("beforeMatchBlock", &B::beforeMatchBlock)
      .Field("afterMatchBlock", &B::afterMatchBlock)
      .Field("CanCollideWithButton", &B::CanCollideWithButton)
      .Field("IndicatorObject", &B::IndicatorObject)
      .Field("ShapeCompletorParticle", &B::ShapeCompletorParticle)
      .Method("AssignRigidbody", &B::AssignRigidbody)
      .Method("CanTriggersEnable", &B::CanTriggersEnable);
}

}  // namespace game
