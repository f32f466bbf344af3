/*
 * Enter and exit write true and false straight into isGemMatch of the holder found on the other
 * collider, which that holder reads a second after its button press; other colliders are passed
 * over.
 */
#include "game/Puzzles/Light/BallHandler.h"

#include "game/Puzzles/Light/BallLightInteractionTriggerHandler.h"

namespace game {

void BallHandler::OnTriggerEnter(engine::Collider* other) {
  if (auto* holder = other ? other->GetComponent<BallLightInteractionTriggerHandler>() : nullptr)
    holder->isGemMatch = true;
}

void BallHandler::OnTriggerExit(engine::Collider* other) {
  if (auto* holder = other ? other->GetComponent<BallLightInteractionTriggerHandler>() : nullptr)
    holder->isGemMatch = false;
}

void BallHandler::Bind(engine::ClassBinder<BallHandler>& b) { b.Field("gemColor", &BallHandler::gemColor); }

}  // namespace game
