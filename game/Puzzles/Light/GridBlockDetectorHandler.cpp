/*
 * Connects a detector's trigger contacts to the lighting of the tile it touches: entering starts a
 * slide onto the tile, the slide's end fetches the tile's handler and lights from it, and leaving
 * clears what was lit.
 */
#include "game/Puzzles/Light/GridBlockDetectorHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/Utilities/Utilities.h"

namespace game {

bool GridBlockDetectorHandler::OnBlockLayer(engine::Collider* other) const {
  // blockLayer is a bit mask: with a value of 256, layer 8 passes, as 256 >> 8 leaves bit 0 set.
  return other && ((blockLayer >> other->gameObject()->layer()) & 1) != 0;
}

void GridBlockDetectorHandler::OnTriggerEnter(engine::Collider* other) {
  if (hasPlaced || !OnBlockLayer(other)) return;
  // Claimed before the slide, so other tiles brushed on the way are ignored.
  hasPlaced = true;
  blockTransform = other->transform();
  engine::Ref<GridBlockDetectorHandler> self(this);
  engine::Ref<engine::Transform> block = blockTransform;
  engine::TransformTweens::Move(transform(), block->position(), moveDuration)
      .SetEase(engine::Ease::OutSine)
      .OnComplete([self, block] {
        // Either object can be gone by the time the slide ends.
        if (!self || !block) return;
        self->blockHandler = block->GetComponent<GridBlocksHandler>();
        self->Relight(self->transform()->eulerAngles().y);
      });
}

void GridBlockDetectorHandler::OnTriggerExit(engine::Collider* other) {
  if (!OnBlockLayer(other)) return;
  hasPlaced = false;
  if (blockHandler) blockHandler->ClearHighlights();
  // With no handler, Relight() does nothing until the next placing.
  blockHandler = {};
}

void GridBlockDetectorHandler::Relight(float yaw) {
  if (!blockHandler || !blockTransform) return;
  blockHandler->CheckNeighbours(checkMode, blockTransform->gameObject(), Utilities::GetRotationalDirection(yaw),
                                rowRayDistance, columnRayDistance);
}

void GridBlockDetectorHandler::Bind(engine::ClassBinder<GridBlockDetectorHandler>& b) {
  using G = GridBlockDetectorHandler;
  b.Field("blockLayer", &G::blockLayer)
      .Field("moveDuration", &G::moveDuration)
      .Field("rowRayDistance", &G::rowRayDistance)
      .Field("columnRayDistance", &G::columnRayDistance)
      .Field("checkMode", &G::checkMode);
}

}  // namespace game
