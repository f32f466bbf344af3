/*
 * Times how long a light stays in the trigger, then opens the door. OnTriggerStay sums the time
 * and at the limit calls DoorOpen, which starts DoorSequence and shuts down the tower controllers.
 * DoorSequence takes one of two branches, a cutscene or a door clip, and both end by opening the
 * exit. DoorOpen is also bound by name; called that way it skips the timer and leaves the sensor's
 * own collider on.
 */
#include "game/Puzzles/Light/LightTowerDoorOpen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Light/LightSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LightTowerDoorOpen::Start() {
  if (!_boxCollider) _boxCollider = GetComponent<engine::BoxCollider>();
}

void LightTowerDoorOpen::OnTriggerStay(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != kLightLayer) return;
  isObjectInTrigger = true;
  // At a physics step of 0.02 seconds, the default limit of 5 is reached after about 250 calls for
  // one light.
  stayTimer += engine::Time::fixedDeltaTime();
  if (stayTimer < requiredStayTime) return;
  DoorOpen();
  isObjectInTrigger = false;
  stayTimer = 0.f;
  // Without this, the timer just reset would fill again while the light stays inside, and the door
  // would open a second time.
  if (_boxCollider) _boxCollider->SetEnabled(false);
  PuzzleSteps::SendMilestone("_Objective_4_TowerMatch");
}

void LightTowerDoorOpen::OnTriggerExit(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != kLightLayer) return;
  isObjectInTrigger = false;
  stayTimer = 0.f;
}

void LightTowerDoorOpen::DoorOpen() {
  StartCoroutine(DoorSequence());
  for (const auto& controller : towerLightControllers) {
    if (!controller) continue;
    // Only an enabled controller needs its disable routine, but every controller loses its box
    // collider.
    if (controller->_isTowerLightControllerEnable)
      StartCoroutine(controller->TowerLightControllerDisable(LightSteps::ControlledPlayer()));
    if (auto* box = controller->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  }
}

engine::Routine LightTowerDoorOpen::DoorSequence() {
  if (GameplayUIStateManager* screen = LightSteps::Screen()) screen->FadeInOutEffect(0.5f, ImageFadeEffect::FadeIn);
  PuzzleSteps::BeginCutscene();
  if (lightTower) engine::TransformTweens::LocalRotate(lightTower.Get(), engine::Vector3{0.f, 0.f, 180.f}, 0.5f);
  // The cutscene branch needs a handler whose canUseAsInteraction is false; a missing handler goes
  // to the gem and door clip.
  if (_handler && !_handler->canUseAsInteraction) {
    // Stays 0 when no cutsene is set, so the wait asks for no time and the exit still opens.
    double duration = 0.0;
    if (cutsene) {
      cutsene->Play();
      duration = cutsene->duration();
    }
    co_await engine::WaitForSeconds(static_cast<float>(duration));
  } else {
    // This branch has no wait of its own, so the closing steps follow at once.
    PuzzleSteps::SetActive(_Gem, false);
    PuzzleSteps::PlayClip(DoorManager, _doorManagerID);
  }
  PuzzleSteps::EndCutscene();
  PuzzleSteps::OpenLevelExit();
  engine::Log::Info("Level Completion Door Open");
  LightSteps::SetSwitchInteractable(true);
}

void LightTowerDoorOpen::Bind(engine::ClassBinder<LightTowerDoorOpen>& b) {
  using L = LightTowerDoorOpen;
  b.Field("requiredStayTime", &L::requiredStayTime)
      .Field("stayTimer", &L::stayTimer)
      .Field("isObjectInTrigger", &L::isObjectInTrigger)
      .Field("towerLightControllers", &L::towerLightControllers)
      .Field("lightTower", &L::lightTower)
      .Field("cutsene", &L::cutsene)
      .Field("_boxCollider", &L::_boxCollider)
      .Field("_handler", &L::_handler)
      .Field("_Gem", &L::_Gem)
      .Field("_doorManagerID", &L::_doorManagerID)
      .Field("DoorManager", &L::DoorManager)
      .Method("DoorOpen", &L::DoorOpen);
}

}  // namespace game
