/*
 * Turns a wing's entry into a voice line, a short damage image and a hit on the glider. Awake
 * finds the controller and caches its wing objects, which OnTriggerEnter compares with whatever
 * came in; Start fetches the collider that Rearm switches. The image and the rearming run as
 * separate coroutines, so neither delays the damage.
 */
#include "game/Movement/GliderDeathTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/UI/UIBaseState.h"
#include "game/Movement/DollyCartWingController.h"
#include "game/Movement/RideScene.h"

namespace game {

void GliderDeathTrigger::Awake() {
  dollyController = engine::Object::FindObjectOfType<DollyCartWingController>();
  if (!dollyController) {
    engine::Log::Warning("DollyCartWingController not found in the scene.");
    return;
  }
  if (dollyController->leftWing) leftWing = dollyController->leftWing->gameObject();
  if (dollyController->rightWing) rightWing = dollyController->rightWing->gameObject();
}

void GliderDeathTrigger::Start() { myCollider = GetComponent<engine::BoxCollider>(); }

void GliderDeathTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!dollyController || !other) return;
  engine::GameObject* hit = other->gameObject();
  // A null object is turned away before the comparison, since it would otherwise equal a wing
  // reference that was left unset.
  if (!hit || (hit != leftWing.Get() && hit != rightWing.Get())) return;
  PlayVoice();
  StartCoroutine(ShowDamageImage());
  StartCoroutine(Rearm());
  dollyController->TakeDamage(DollyCartWingController::kHitDamage);
}

void GliderDeathTrigger::PlayVoice() const {
  AudioManager* audio = AudioManager::Instance.Get();
  engine::AudioSource* voice = audio ? audio->voiceoverAudioSource.Get() : nullptr;
  if (!girlsound || !voice) return;
  voice->SetClip(girlsound.Get());
  voice->PlayOneShot(girlsound.Get());
  voice->SetClip(nullptr);
}

engine::Routine GliderDeathTrigger::ShowDamageImage() {
  GameplayTunnelPanel* panel = RideScene::TunnelPanel();
  // Without a panel or an image the routine just ends, and the hit still counts.
  engine::Ref<engine::GameObject> image = panel ? panel->DamageImage.Get() : nullptr;
  if (!image) co_return;
  image->SetActive(true);
  co_await engine::WaitForSeconds(kDamageImageSeconds);
  // The image is tested again because it may have gone during the wait.
  if (image) image->SetActive(false);
}

engine::Routine GliderDeathTrigger::Rearm() {
  if (myCollider) myCollider->SetEnabled(false);
  co_await engine::WaitForSeconds(kRearmSeconds);
  if (myCollider) myCollider->SetEnabled(true);
}

void GliderDeathTrigger::Bind(engine::ClassBinder<GliderDeathTrigger>& b) {
  b.Field("girlsound", &GliderDeathTrigger::girlsound);
}

}  // namespace game
