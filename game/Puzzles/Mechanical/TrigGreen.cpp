/*
 * Runs the tap loop of a lock game. The trigger callbacks keep hasEntered, Update hands each press
 * to Tap, and Tap moves animState, which SetState copies to the lock's animator. A tap also sets
 * stopBall, after which Update holds the pointer at speed 0 until T2 reaches blockTime. The
 * pointer animator's speed doubles as the sign that a tap may count, so Start has to set it first.
 */
#include "game/Puzzles/Mechanical/TrigGreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Puzzles/Mechanical/RiddleTrigger.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {
template <class T>
T* On(const engine::Ref<engine::Transform>& t) {
  return t ? t->GetComponent<T>() : nullptr;
}
void Play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}
}  // namespace

void TrigGreen::Start() {
  cAnim = On<engine::Animator>(gLock);
  bAnim = On<engine::Animator>(gPointer);
  aSource = On<engine::AudioSource>(gPointer);
  bSource = On<engine::AudioSource>(gLock);
  cSource = On<engine::AudioSource>(gLockpick);
  dSource = On<engine::AudioSource>(gCam);
  if (bAnim) bAnim->SetSpeed(PointerSpeed);
}

bool TrigGreen::PointerPressed() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  // Only the frame in which the first touch begins counts, so a finger held down gives one press.
  return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

void TrigGreen::SetState(int state) {
  animState = state;
  if (cAnim) cAnim->SetInteger("State", animState);
}

void TrigGreen::Tap() {
  // Set before any test, so missed and ignored taps stop the pointer too. T2 is left alone, so
  // tapping during a stand-still does not lengthen it.
  stopBall = true;
  if (!hasEntered) {
    Play(aSource);
    SetState(0);
    return;
  }
  // Only a moving pointer counts: a tap during the stand-still after the last one does nothing.
  if (!bAnim || bAnim->speed() != PointerSpeed) return;
  Play(bSource);
  Play(cSource);
  SetState(animState + 1);
  blockPress = true;
  // Good taps take animState from 0 to 4. The test is for equality, so a fifth good tap before
  // Switcher runs gives 5 and does not schedule it again.
  if (animState == kTapsToOpen) {
    Play(dSource);
    Invoke("Switcher", kSwitchDelay);
    engine::Log::Error("lock cracked");
  }
}

void TrigGreen::Update() {
  if (PointerPressed()) Tap();
  if (!stopBall) return;
  // The tap's own frame already counts: with blockTime 0.5 and frames of 0.2 s, T2 goes 0.2, 0.4,
  // 0.6 and the pointer moves again on the third frame.
  T2 += engine::Time::deltaTime();
  if (bAnim) bAnim->SetSpeed(0.f);
  if (T2 >= blockTime) {
    if (bAnim) bAnim->SetSpeed(PointerSpeed);
    stopBall = false;
    T2 = 0.f;
  }
}

void TrigGreen::OnTriggerEnter(engine::Collider*) { hasEntered = true; }
void TrigGreen::OnTriggerExit(engine::Collider*) { hasEntered = false; }

void TrigGreen::Switcher() {
  if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
  if (riddleTrig) {
    PuzzleSteps::SetActive(riddleTrig->playerCam, true);
    riddleTrig->gameObject()->SetActive(false);
  }
  PuzzleSteps::EndCutscene();
}

void TrigGreen::Bind(engine::ClassBinder<TrigGreen>& b) {
  using G = TrigGreen;
  // Tap passes the string "Switcher" to Invoke, so the name bound here must stay the same as the
  // one used there.
  b.Field("cAnim", &G::cAnim)
      .Field("bAnim", &G::bAnim)
      .Field("aSource", &G::aSource)
      .Field("bSource", &G::bSource)
      .Field("cSource", &G::cSource)
      .Field("dSource", &G::dSource)
      .Field("gPointer", &G::gPointer)
      .Field("gLock", &G::gLock)
      .Field("gLockpick", &G::gLockpick)
      .Field("gCam", &G::gCam)
      .Field("lockPick", &G::lockPick)
      .Field("blockTime", &G::blockTime)
      .Field("cameraShakeTime", &G::cameraShakeTime)
      .Field("textureStartTime", &G::textureStartTime)
      .Field("textureEndTime", &G::textureEndTime)
      .Field("shakeMlt", &G::shakeMlt)
      .Field("PointerSpeed", &G::PointerSpeed)
      .Field("riddleTrig", &G::riddleTrig)
      .Field("T", &G::T)
      .Field("T2", &G::T2)
      .Field("T3", &G::T3)
      .Field("T4", &G::T4)
      .Field("hasEntered", &G::hasEntered)
      .Field("blockPress", &G::blockPress)
      .Field("stopBall", &G::stopBall)
      .Field("animState", &G::animState)
      .Method("Switcher", &G::Switcher);
}

}  // namespace game
