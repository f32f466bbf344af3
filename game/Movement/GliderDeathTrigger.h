#pragma once
// GliderDeathTrigger: an obstacle on the glider's track. A wing entering its volume costs the
// glider one hit; the obstacle then switches its volume off for 10 s, so one obstacle hits at
// most once in that time while two obstacles may hit in the same second.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class DollyCartWingController;

class GliderDeathTrigger : public engine::Script {
 public:
  static constexpr float kRearmSeconds = 10.f;
  static constexpr float kDamageImageSeconds = 1.f;

  engine::Ref<engine::AudioClip> girlsound;
  engine::Ref<DollyCartWingController> dollyController;
  engine::Ref<engine::GameObject> leftWing;
  engine::Ref<engine::GameObject> rightWing;
  engine::Ref<engine::BoxCollider> myCollider;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<GliderDeathTrigger>& b);

 private:
  void PlayVoice() const;
  engine::Routine ShowDamageImage();
  engine::Routine Rearm();
};

}  // namespace game
