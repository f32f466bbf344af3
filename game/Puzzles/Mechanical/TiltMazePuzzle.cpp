/*
 * Turns device acceleration into the board's local rotation on physics steps, and the ball's speed
 * into the rolling sound on frames. The two paths share no state.
 */
#include "game/Puzzles/Mechanical/TiltMazePuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace game {

void TiltMazePuzzle::Start() {
  if (ball) lastPosition = ball->position();
  _audioSource = GetComponent<engine::AudioSource>();
}

void TiltMazePuzzle::FixedUpdate() {
  engine::Vector3 a = engine::Input::acceleration();
  // Inside the dead zone the board keeps its last tilt. One axis over the threshold lets both
  // through: at speed 10, (0.3, 0.05) gives Euler (0.5, 0, -3).
  if (std::fabs(a.x) <= accelerometerThreshold && std::fabs(a.y) <= accelerometerThreshold) return;
  dir.x = -a.y * speed;
  dir.z = a.x * speed;
  transform()->SetLocalRotation(engine::Quat::Euler(-dir.x, 0.f, -dir.z));
}

float TiltMazePuzzle::PitchFor(float v) const { return std::clamp(v / 10.f, pitch, kMaxPitch); }

void TiltMazePuzzle::Update() {
  if (!_audioSource) return;
  float v = rb ? engine::Vec3::Magnitude(rb->velocity()) : 0.f;
  if (v > speedThreshold) {
    if (!_audioSource->isPlaying()) _audioSource->Play();
    _audioSource->SetPitch(PitchFor(v));
  } else if (_audioSource->isPlaying()) {
    _audioSource->Stop();
  }
}

// Without a rigid body, movement is measured since the previous call, so the answer depends on how
// often it is asked.
bool TiltMazePuzzle::IsMoving() {
  if (rb) return engine::Vec3::Magnitude(rb->velocity()) > 0.01f;
  if (!ball) return false;
  engine::Vector3 now = ball->position();
  bool moved = engine::Vec3::Distance(now, lastPosition) > 0.01f;
  lastPosition = now;
  return moved;
}

void TiltMazePuzzle::Bind(engine::ClassBinder<TiltMazePuzzle>& b) {
  using T = TiltMazePuzzle;
  b.Field("speed", &T::speed)
      .Field("rb", &T::rb)
      .Field("ball", &T::ball)
      .Field("resetBallPos", &T::resetBallPos)
      .Field("accelerometerThreshold", &T::accelerometerThreshold)
      .Field("speedThreshold", &T::speedThreshold)
      .Field("pitch", &T::pitch);
}

}  // namespace game
