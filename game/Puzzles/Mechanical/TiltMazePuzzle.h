#pragma once
// TiltMazePuzzle: the maze board, tilted straight from the accelerometer (a dead zone per axis,
// no smoothing) while both characters hold it, with a rolling sound that rises with the ball's
// speed.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class TiltMazePuzzle : public engine::Script {
 public:
  static constexpr float kMaxPitch = 2.f;

  float speed = 10.f;
  engine::Ref<engine::Rigidbody> rb;
  engine::Vector3 lastPosition{0.f};
  engine::Ref<engine::Transform> ball;
  engine::Ref<engine::Transform> resetBallPos;
  float accelerometerThreshold = 0.1f;
  engine::Vector3 dir{0.f};
  engine::Ref<engine::AudioSource> _audioSource;
  float speedThreshold = 0.1f;
  float pitch = 0.5f;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  bool IsMoving();
  // The rolling sound's pitch at ball speed `v`.
  float PitchFor(float v) const;

  static void Bind(engine::ClassBinder<TiltMazePuzzle>& b);
};

}  // namespace game
