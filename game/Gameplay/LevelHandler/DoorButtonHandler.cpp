/*
 * Turns a character's step on or off a plate into a change of the level's shared press count, the
 * plate's light and sound and, at two points, a door cutscene. PerformAction remembers who
 * pressed, and PerformActionOnExit takes the press back only for that same character, so a second
 * one on the same plate neither counts again nor releases it. Both also update the character's
 * spline path and the tutorial, whether or not the press counted.
 */
#include "game/Gameplay/LevelHandler/DoorButtonHandler.h"

#include "engine/character/CharacterController.h"
#include "engine/character/SplineMover.h"
#include "engine/core/Log.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

namespace {

void PlatePlays(float volume) {
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlaySound("Pressure_Plate", AudioSourceType::Sound, false, volume, 1.f);
}

// A null path takes the character off its spline; a null character or one without a SplineMover is
// skipped.
void SetPath(engine::GameObject* character, engine::WaypointPath* path) {
  if (auto* mover = character ? character->GetComponent<engine::SplineMover>() : nullptr) mover->SetPath(path);
}

}  // namespace

// Scales the colour by emissionIntensity, so red 1 at intensity 2 is written as 2. The trigger
// goes to the animator beside each renderer, which is separate from the plate's own _animator and
// its configurable trigger names.
void DoorButtonHandler::Light(const engine::Color& color, const char* rendererTrigger) {
  for (auto& r : rendererObject) {
    if (!r) continue;
    if (engine::Material* m = r->material()) {
      m->SetColor("_EmissionColor", color * emissionIntensity);
      m->EnableKeyword("_EMISSION");
    }
    if (auto* animator = r->GetComponent<engine::Animator>()) animator->SetTrigger(rendererTrigger);
  }
}

void DoorButtonHandler::CheckGhostCharacter(engine::GameObject* character, bool isTrigger) {
  if (!TutorialManager::IsPending()) return;
  if (TutorialManager* tutorial = TutorialManager::Current()) tutorial->CheckGroup(character, _group, isTrigger);
}

// With a limit of 1, the first press raises the count to 1 but only shakes the door. Stepping off
// brings it back to 0, and the next press, with the door now tried, reaches 1 again and opens it.
void DoorButtonHandler::PerformAction(engine::GameObject* character) {
  CheckGhostCharacter(character, true);
  LevelHandler* level = CurrentLevel();
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  // A held plate or a missing level skips the whole press, but the code after this block still
  // stops the character and gives it the path.
  if (!_isTrigger && !_triggerObject && level) {
    _triggerObject = character;
    ++level->doorOpenCounter;
    PlatePlays(1.f);
    if (_animator) _animator->SetTrigger(_animatorPlay);
    engine::Log::Info("Door Button opened Trigger Opened!!");
    if (particleObject) particleObject->SetActive(true);
    Light(newEmissionColor, "play");
    // The callbacks below run later, when the level may be gone, so they hold a Ref and test it
    // instead of keeping the raw pointer.
    engine::Ref<LevelHandler> levelRef(level);
    engine::Ref<engine::Transform> camera(cameraRendererDoorPosition ? cameraRendererDoorPosition->transform() : nullptr);
    engine::Ref<engine::Transform> door(doorObject ? doorObject->transform() : nullptr);
    // Despite its name, isFirstTimeTrigger is true once the door has been tried. This test comes
    // before the limit test, so an untried door shakes even when enough plates are pressed.
    if (!level->isFirstTimeTrigger) {
      AppConstant::IsLevelCompletorButton = true;
      if (ui) ui->SwitchCutSceneUI();
      if (doorObject) doorObject->PlayById("1");
      if (hub && hub->playerStateManager && hub->playerStateManager->BirdNavMeshFollwer)
        hub->playerStateManager->BirdNavMeshFollwer->gameObject()->SetActive(false);
      StartCoroutine(Utilities::ShakeCameraWithCutScene(camera, door, LeftDoorObject, RightDoorObject, 2, 1, 2.f, 5.f,
                                                        [levelRef] {
                                                          if (levelRef) levelRef->isFirstTimeTrigger = true;
                                                          if (AdManager* ads = AdManager::instance.Get())
                                                            ads->LoadInterstitialAd(
                                                                InterstitialPlacement::LevelCompletePanelButtons);
                                                        }));
    } else if (level->doorOpenCounter == level->doorOpenPlayerLimit) {
      // The equality keeps the opening from replaying. With a limit of 1, stepping off after the
      // door is open leaves the count at 1, so a later press makes it 2 and starts no scene.
      if (ui) ui->SwitchCutSceneUI();
      StartCoroutine(Utilities::LevelCompletorCutScene(camera, door, LeftDoorObject, RightDoorObject, 10, 11, 1.5f, 3.f,
                                                       [levelRef] {
                                                         if (!levelRef) return;
                                                         // From here on PerformActionOnExit no longer lowers
                                                         // the count.
                                                         levelRef->isDoorOpen = true;
                                                         if (levelRef->levelCompletionTrigger)
                                                           levelRef->levelCompletionTrigger->SetActive(true);
                                                       }));
      if (TutorialManager* tutorial = TutorialManager::Current()) tutorial->GroupOff();
    }
    _isTrigger = true;
  }
  if (auto* controller = character ? character->GetComponent<engine::CharacterController>() : nullptr)
    controller->Stop();
  SetPath(character, PathManager);
}

void DoorButtonHandler::PerformActionOnExit(engine::GameObject* character) {
  if (_isTrigger && character && _triggerObject.Get() == character) {
    LevelHandler* level = CurrentLevel();
    // Once the door is open, leaving keeps the count, light and particles as they were; only the
    // plate's own hold is released.
    if (level && !level->isDoorOpen) {
      --level->doorOpenCounter;
      PlatePlays(0.5f);
      if (particleObject) particleObject->SetActive(false);
      Light(defaultEmissionColor, "stop");
      if (_animator) _animator->SetTrigger(_animatorStop);
    }
    // Outside the level test, so the plate can be pressed again even if the level is gone or its
    // door is open.
    _triggerObject.Reset();
    _isTrigger = false;
  }
  SetPath(character, nullptr);
  CheckGhostCharacter(character, false);
}

// _isTrigger and _triggerObject stay unbound because they are run state, not content. The two
// trigger names are declared as parameters of the animator held in _animator.
void DoorButtonHandler::Bind(engine::ClassBinder<DoorButtonHandler>& b) {
  using H = DoorButtonHandler;
  b.Field("inputAction", &H::inputAction)
      .Field("playerSelection", &H::playerSelection)
      .Field("rendererObject", &H::rendererObject)
      .Field("particleObject", &H::particleObject)
      .Field("newEmissionColor", &H::newEmissionColor)
      .Field("defaultEmissionColor", &H::defaultEmissionColor)
      .Field("emissionIntensity", &H::emissionIntensity)
      .Field("PathManager", &H::PathManager)
      .Field("cameraRendererDoorPosition", &H::cameraRendererDoorPosition)
      .Field("doorObject", &H::doorObject)
      .Field("LeftDoorObject", &H::LeftDoorObject)
      .Field("RightDoorObject", &H::RightDoorObject)
      .Field("_animator", &H::_animator)
      .Field("_animatorPlay", &H::_animatorPlay, {.names = engine::ContentName::AnimatorParameter, .of = "_animator"})
      .Field("_animatorStop", &H::_animatorStop, {.names = engine::ContentName::AnimatorParameter, .of = "_animator"})
      .Field("_group", &H::_group);
}

}  // namespace game
