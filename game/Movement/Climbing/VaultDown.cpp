/*
 * Times how long a grounded, free body is held at an edge, where movement is limited to zero
 * speed, and restarts the timer when the surroundings do not suit a drop. The physics step carries
 * a jumping, vaulting body forward while `dummy` is clear.
 */
#include "game/Movement/Climbing/VaultDown.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Movement/Climbing/DetectionCharacterController.h"
#include "game/Movement/Climbing/MovementCharacterController.h"
#include "game/Movement/Climbing/ThirdPersonController.h"

namespace game::Climbing {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

bool VaultDown::CheckAction() {
  ThirdPersonController& hub = *controller;
  const MovementCharacterController& movement = *hub.characterMovement;
  bool atBareEdge = hub.isGrounded && !hub.isJumping && !hub.dummy && movement.limitMovement &&
                    movement.velLimit == 0.f && !hub.isVaulting;
  if (!atBareEdge) {
    timeDrop = 0.f;
    return false;
  }
  if (timeDrop == -1.f) timeDrop = 0.f;
  else timeDrop += engine::Time::deltaTime();
  // The surroundings are probed only after more than 0.15 s at the edge, so a brief touch costs no
  // ray casts.
  if (timeDrop <= 0.15f) return false;
  const engine::Transform* t = hub.transform();
  if (!DetectionCharacterController::Cast(t->position() + t->forward(), Vec3::Down, 1.5f,
                                          hub.characterDetection->environmentLayer)) {
    timeDrop = 0.f;
    return false;
  }
  // The ray starts 0.1 above the feet to stay off the floor; an obstacle within 1 ahead restarts
  // the wait.
  if (DetectionCharacterController::Cast(t->position() + Vec3::Up * 0.1f, t->forward(), 1.f)) timeDrop = 0.f;
  return false;
}

bool VaultDown::FixedUpdate() {
  ThirdPersonController& hub = *controller;
  if (!hub.isVaulting || !hub.isJumping || hub.dummy) return false;
  engine::Transform* t = hub.transform();
  t->SetPosition(t->position() + t->forward() * (hub.characterMovement->walkSpeed * engine::Time::fixedDeltaTime()));
  return true;
}

}  // namespace game::Climbing
