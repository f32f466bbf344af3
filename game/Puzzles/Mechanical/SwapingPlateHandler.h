#pragma once
// SwapingPlateHandler: a hanging plate that swings and sounds when a striker ("Pole") hits it;
// hits during a swing are ignored.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SwapingPlateHandler : public engine::Script {
 public:
  float swingIntensity = 15.f;
  float swingDuration = 2.f;
  float swingFrequency = 5.f;
  engine::Ref<engine::AudioClip> plateSoundClip;
  engine::Ref<engine::AudioSource> plateAudioSource;
  engine::Quaternion originalRotation = engine::Quat::Identity;
  bool isSwinging = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<SwapingPlateHandler>& b);

 private:
  engine::Routine Swing();
};

}  // namespace game
