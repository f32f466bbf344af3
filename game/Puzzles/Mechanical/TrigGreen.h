#pragma once
// TrigGreen: the green zone of the lock-pick mini-game. A tap while the swinging pointer is inside
// the zone counts, one outside starts the count again; after every tap the pointer stands still
// for `blockTime`, and a tap inside during that stand-still neither counts nor resets. Four good
// taps crack the lock, and 2 s later everything is put back.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class RiddleTrigger;

class TrigGreen : public engine::Script {
 public:
  static constexpr int kTapsToOpen = 4;
  static constexpr float kSwitchDelay = 2.f;

  engine::Ref<engine::Animator> cAnim;
  engine::Ref<engine::Animator> bAnim;
  engine::Ref<engine::AudioSource> aSource;
  engine::Ref<engine::AudioSource> bSource;
  engine::Ref<engine::AudioSource> cSource;
  engine::Ref<engine::AudioSource> dSource;
  engine::Ref<engine::Transform> gPointer;
  engine::Ref<engine::Transform> gLock;
  engine::Ref<engine::Transform> gLockpick;
  engine::Ref<engine::Transform> gCam;
  engine::Ref<engine::GameObject> lockPick;
  float blockTime = 0.5f;
  float cameraShakeTime = 0.f;
  float textureStartTime = 0.f;
  float textureEndTime = 0.f;
  float shakeMlt = 0.f;
  float PointerSpeed = 1.f;
  engine::Ref<RiddleTrigger> riddleTrig;
  float T = 0.f;
  float T2 = 0.f;
  float T3 = 0.f;
  float T4 = 0.f;
  bool hasEntered = false;
  bool blockPress = false;
  bool stopBall = false;
  int animState = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void Switcher();

  static void Bind(engine::ClassBinder<TrigGreen>& b);

 private:
  static bool PointerPressed();
  void Tap();
  void SetState(int state);
};

}  // namespace game
