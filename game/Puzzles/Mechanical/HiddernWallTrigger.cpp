/*
 * Switches the dust object on when something tagged Player collides with the wall; it is not
 * switched off here, so further bumps change nothing.
 */
#include "game/Puzzles/Mechanical/HiddernWallTrigger.h"

#include "engine/physics/Collision.h"

namespace game {

void HiddernWallTrigger::OnCollisionEnter(const engine::Collision& c) {
  engine::GameObject* other = c.gameObject();
  if (other && other->CompareTag("Player") && dirtParicle) dirtParicle->SetActive(true);
}

void HiddernWallTrigger::Bind(engine::ClassBinder<HiddernWallTrigger>& b) {
  b.Field("dirtParicle", &HiddernWallTrigger::dirtParicle);
}

}  // namespace game
