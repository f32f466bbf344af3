/*
 * Offers puzzles static helpers that keep no state: the hub, the player manager, the audio manager
 * and the current level are looked up again at each use. When one is missing, the call does
 * nothing or returns null, false or a default, so callers of the pointer-returning helpers must
 * test the result. BeginCutscene and EndCutscene form a pair, and a shot that begins without
 * ending leaves the controls to be given back by someone else.
 */
#include "game/Puzzles/PuzzleSteps.h"

#include "engine/anim/Animator.h"
#include "engine/device/DesignAnalytics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenClip.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

void PuzzleSteps::BeginCutscene() {
  if (FiniteStateHandler* hub = Hub()) hub->OnClickCutscenePanelEnable();
}

void PuzzleSteps::EndCutscene(const engine::Ref<engine::GameObject>& camera) {
  // The default argument is an empty reference, which SetActive skips, so a shot without its own
  // camera can use the same call.
  SetActive(camera, false);
  if (FiniteStateHandler* hub = Hub()) hub->OnClickPlayerControlEnable();
}

void PuzzleSteps::WalkOnto(engine::Transform* body, const engine::Transform* target, float seconds) {
  if (!body || !target) return;
  // The target's pose is read once here, and both tweens get the same duration so that turn and
  // move end together.
  engine::TransformTweens::Rotate(body, target->rotation(), seconds);
  engine::TransformTweens::Move(body, target->position(), seconds);
}

void PuzzleSteps::PlaySound(const std::string& name, float volume, float pitch, bool canRepeat) {
  // The audio manager takes `canRepeat` before volume and pitch, unlike this helper's own
  // parameter order.
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlaySound(name, AudioSourceType::Sound, canRepeat, volume, pitch);
}

void PuzzleSteps::LoopSound(bool deflected, const std::string& name, float volume, float pitch) {
  // Meant to be called repeatedly with the current stick state; passing `canRepeat` as true keeps
  // those calls from restarting the sound.
  if (deflected) PlaySound(name, volume, pitch, true);
  else StopSound();
}

void PuzzleSteps::StopSound() {
  // Stops by source type and not by name, so it is not limited to the sound LoopSound started.
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->AudioSourceStop(AudioSourceType::Sound);
}

void PuzzleSteps::OpenLevelExit() {
  if (LevelHandler* level = CurrentLevel(); level && level->levelCompletionTrigger)
    level->levelCompletionTrigger->SetActive(true);
}

std::string PuzzleSteps::LevelPart() {
  FiniteStateHandler* hub = Hub();
  // Without a hub or levels handler the index falls back to 0, giving "Level_1"; an index of 2
  // gives "Level_3".
  int index = hub && hub->gameplayLevelsHandler ? hub->gameplayLevelsHandler->currentLevelIndex : 0;
  return "Level_" + std::to_string(index + 1);
}

void PuzzleSteps::SendMilestone(const std::string& objective) {
  std::string level = LevelPart();
  engine::DesignAnalytics::AddProgressionEvent(engine::ProgressionStatus::Start, level, objective);
  // No separator is added, so `objective` must bring its own leading underscore to give
  // "Level_3_Objective_...".
  FirebaseFunnel::Ui_Interaction(level + objective);
}

void PuzzleSteps::PlayClip(const engine::Ref<engine::GameObject>& object, const std::string& id) {
  if (!object) return;
  if (auto* clip = object->GetComponent<engine::TweenClip>()) clip->PlayById(id);
}

engine::Button* PuzzleSteps::ActionButton() {
  FiniteStateHandler* hub = Hub();
  return hub && hub->gameplayUIStateManager ? hub->gameplayUIStateManager->triggerActionButton.Get() : nullptr;
}

void PuzzleSteps::ShowActionButton(bool show) {
  if (engine::Button* button = ActionButton()) button->gameObject()->SetActive(show);
}

PlayerData* PuzzleSteps::DataOf(engine::GameObject* player) {
  PlayerStateManager* players = Players();
  return players ? players->CurrentPlayerData(player) : nullptr;
}

bool PuzzleSteps::IsControlled(engine::GameObject* player) {
  PlayerStateManager* players = Players();
  engine::Transform* controlled = players ? players->CurrentPlayer() : nullptr;
  // Compares objects, not transforms; a null player or no current player gives false.
  return controlled && player && controlled->gameObject() == player;
}

engine::GameObject* PuzzleSteps::Player2() {
  PlayerStateManager* players = Players();
  return players ? players->player2.Get() : nullptr;
}

engine::Animator* PuzzleSteps::AnimatorOf(engine::GameObject* player) {
  if (!player) return nullptr;
  auto* animator = player->GetComponent<engine::Animator>();
  return animator ? animator : player->GetComponentInChildren<engine::Animator>();
}

void PuzzleSteps::SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

std::vector<engine::Renderer*> PuzzleSteps::Renderers(const std::vector<engine::Ref<engine::Renderer>>& refs) {
  std::vector<engine::Renderer*> out;
  // Empty references are dropped, so the result can be shorter than the input and its indexes need
  // not match. The pointers own nothing.
  for (const auto& r : refs)
    if (r) out.push_back(r.Get());
  return out;
}

}  // namespace game
