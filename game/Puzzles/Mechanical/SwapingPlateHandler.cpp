/*
 * Swings a plate about its x axis with a fading sine when a pole strikes it. Start stores the
 * resting world rotation, from which each frame's angle is computed afresh, so errors do not add
 * up. isSwinging keeps a second routine from starting over the first.
 */
#include "game/Puzzles/Mechanical/SwapingPlateHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

void SwapingPlateHandler::Start() { originalRotation = transform()->rotation(); }

void SwapingPlateHandler::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Pole") || isSwinging) return;
  StartCoroutine(Swing());
}

engine::Routine SwapingPlateHandler::Swing() {
  isSwinging = true;
  float elapsed = 0.f;
  if (plateAudioSource && plateSoundClip) plateAudioSource->PlayOneShot(plateSoundClip.Get());
  engine::Vector3 rest = engine::Quat::ToEuler(originalRotation);
  while (elapsed < swingDuration) {
    elapsed += engine::Time::deltaTime();
    // Falls from 1 to 0 over the swing. With the defaults, at 1 s the offset is 15 * sin(5) * 0.5,
    // about -7.2. A zero duration skips the loop, so nothing is divided by it.
    float fade = 1.f - std::clamp(elapsed / swingDuration, 0.f, 1.f);
    engine::Vector3 euler = rest;
    euler.x += swingIntensity * std::sin(elapsed * swingFrequency) * fade;
    transform()->SetRotation(engine::Quat::Euler(euler));
    co_await engine::NextFrame();
  }
  // Restores the stored quaternion itself, without the detour through Euler angles.
  transform()->SetRotation(originalRotation);
  isSwinging = false;
}

void SwapingPlateHandler::Bind(engine::ClassBinder<SwapingPlateHandler>& b) {
  using S = SwapingPlateHandler;
  b.Field("swingIntensity", &S::swingIntensity)
      .Field("swingDuration", &S::swingDuration)
      .Field("swingFrequency", &S::swingFrequency)
      .Field("plateSoundClip", &S::plateSoundClip)
      .Field("plateAudioSource", &S::plateAudioSource);
}

}  // namespace game
