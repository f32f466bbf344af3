#pragma once
// ShotSteps: what the lever, gate and ladder shots share: the full-screen fade, the fade panel
// shown at a shot's end, the hub's shared virtual camera pointed at a pair of targets, and the
// length of the state the animator reports right after a play request (the play acts at its next
// update, so this is the state it is leaving).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
}

namespace game {

class ShotSteps {
 public:
  ShotSteps() = delete;

  static void Fade(float duration);
  static void ShowFadePanel();
  static void PointSharedCamera(engine::Transform* follow, engine::Transform* lookAt);
  // The shared camera back on the follow camera, looking at the players' midpoint.
  static void ReleaseSharedCamera();
  // Plays `state` and returns L: the current state's length on layer 0 right after the request.
  static float PlayAndLength(engine::Animator* animator, const std::string& state);
  static float CurrentLength(engine::Animator* animator);
};

}  // namespace game
