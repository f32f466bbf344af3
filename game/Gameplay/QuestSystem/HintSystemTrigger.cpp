/*
 * Runs the hint book as two coroutines. PerformAction starts the opening one, which hooks the
 * screen's back button to the closing one. IsHintShowByBook is raised when opening starts and
 * dropped near the end of closing, so other code can tell that the book is in use. The UI and the
 * level are looked up through the hub when needed, and a missing piece skips its own step and not
 * the whole sequence.
 */
#include "game/Gameplay/QuestSystem/HintSystemTrigger.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/QuestSystem/QuestManager.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

void HintSystemTrigger::PerformAction(engine::GameObject* player) {
  if (!player) return;
  StartCoroutine(OpenHintBook(engine::Ref<engine::Transform>(player->transform())));
  if (GameplayUIStateManager* ui = Screen())
    if (engine::Button* action = ui->triggerActionButton.Get()) action->gameObject()->SetActive(false);
}

engine::Routine HintSystemTrigger::OpenHintBook(engine::Ref<engine::Transform> player) {
  AppConstant::IsHintShowByBook = true;
  UiLook::PlayClick("hint_book_open");
  GameplayUIStateManager* ui = Screen();
  if (ui && ui->triggerActionButton) ui->triggerActionButton->onClick.RemoveAllListeners();
  if (ui && ui->HintSystemBackButton) {
    // The listener holds a reference and tests it before use, so a click does nothing once the
    // trigger is gone.
    engine::Ref<HintSystemTrigger> self(this);
    ui->HintSystemBackButton->onClick.AddListener([self] {
      if (self) self->StartCoroutine(self->CloseHintBook());
    });
  }
  if (player && _playerTransformPosition) {
    // Both tweens last 0.5 s, as long as the wait below, so the player reaches the reading spot
    // about when the book's camera takes over.
    engine::TransformTweens::Move(player.Get(), _playerTransformPosition->position(), 0.5f);
    engine::TransformTweens::LocalRotate(player.Get(), _playerTransformPosition->eulerAngles(), 0.5f);
  }
  if (ui) ui->FadeInOutEffect(0.7f, ImageFadeEffect::FadeIn);
  co_await engine::WaitForSeconds(0.5f);
  // Fetched again because the plain pointer from before the wait may be stale.
  ui = Screen();
  if (_hintSystemVirtualCamera) _hintSystemVirtualCamera->SetActive(true);
  if (ui) ui->SwitchHintSystemUI();
  if (_indicatorObject) _indicatorObject->SetActive(false);
  // The level index counts from 0 and the event name from 1: index 2 is sent as
  // Hint_Button_Click_Level_3.
  FirebaseFunnel::Ui_Interaction("Hint_Button_Click_Level_" + std::to_string(LevelSelectionManager::currentLevelIndex + 1));
}

engine::Routine HintSystemTrigger::CloseHintBook() {
  UiLook::PlayClick("UI_Click_1");
  GameplayUIStateManager* ui = Screen();
  // Dropping the listener at once keeps a second click from starting another close, and keeps
  // listeners from piling up over repeated openings.
  if (ui && ui->HintSystemBackButton) ui->HintSystemBackButton->onClick.RemoveAllListeners();
  if (ui) ui->EnablePlayerUI();
  if (_hintSystemVirtualCamera) _hintSystemVirtualCamera->SetActive(false);
  // Real time, so this wait also ends while the game's time scale is zero; the 3 s wait further
  // down follows scaled time.
  co_await engine::WaitForSecondsRealtime(1.f);

  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* loader = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  LevelHandler* level = loader ? loader->currentLevelHandler.Get() : nullptr;
  QuestManager* manager = hub ? hub->questManager.Get() : nullptr;
  // Without a quest manager the first task is assumed. The index must lie inside LevelHint: with
  // three hints 0 to 2 are valid, and 3 logs the warning and shows no ghost.
  const int task = manager ? manager->currentQuestIndex : 0;
  HintProperties* hint = nullptr;
  if (level && task >= 0 && task < static_cast<int>(level->LevelHint.size()))
    hint = &level->LevelHint[static_cast<size_t>(task)];
  else
    engine::Log::Warning("HintSystemTrigger: task {0} has no hint in this level; no ghost hint", task);
  // The reference is copied because hint points into the level's own list, which may be gone by
  // the time the 3 s wait ends.
  engine::Ref<engine::GameObject> ghostCamera = hint ? hint->ghostParticleCamera : engine::Ref<engine::GameObject>();
  // The particle depends on the camera too: without a ghost camera neither is switched on.
  if (hint && AppConstant::IsGhostParticleCollect && ghostCamera) {
    if (hint->ghostParticle) hint->ghostParticle->SetActive(true);
    ghostCamera->SetActive(true);
  }
  if (_indicatorObject) _indicatorObject->SetActive(true);
  // Cleared before the last wait, so the book already counts as closed while the ghost camera is
  // still showing.
  AppConstant::IsHintShowByBook = false;
  co_await engine::WaitForSeconds(3.f);
  // Only the camera is switched off again; this routine leaves the particle active.
  if (ghostCamera) ghostCamera->SetActive(false);
}

void HintSystemTrigger::Bind(engine::ClassBinder<HintSystemTrigger>& b) {
  using T = HintSystemTrigger;
  b.Field("inputAction", &T::inputAction)
      .Field("playerSelection", &T::playerSelection)
      .Field("_indicatorObject", &T::_indicatorObject)
      .Field("_playerTransformPosition", &T::_playerTransformPosition)
      .Field("_hintSystemVirtualCamera", &T::_hintSystemVirtualCamera)
      .Method("CloseHintBook", &T::CloseHintBook);
}

}  // namespace game
