/*
 * Takes a triggered player from the level into the customization scene and swaps what is shown on
 * the way. PerformAction records the player and goes on to OnActionButtonClicked, which puts up a
 * loading screen and starts a coroutine. The coroutine stores which character to open, loads the
 * scene and waits for it. On success it switches off the level's canvas and cameras and makes the
 * new scene active; on failure it shows the HUD again.
 */
#include "game/Customization/CustomizationTriggerHandler.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/device/RemoteContent.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/Customization/CharacterSelectionUI.h"
#include "game/Customization/CustomizationSound.h"
#include "game/Customization/CustomizationUIManager.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

namespace {
// Null when either the hub or its UI manager is missing, so callers test the result.
GameplayUIStateManager* GameplayUI() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->gameplayUIStateManager.Get() : nullptr;
}
// The navigation canvas depends on the panel: without a gameplayUIPanel neither is touched.
void ShowHud(GameplayUIStateManager* ui, bool on) {
  if (!ui || !ui->gameplayUIPanel) return;
  ui->gameplayUIPanel->gameObject()->SetActive(on);
  if (ui->HudNavigationCanvas) ui->HudNavigationCanvas->gameObject()->SetActive(on);
}
bool SceneLoaded() {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(CustomizationUIManager::kSceneName);
  return scene && scene->isLoaded();
}
}  // namespace

void CustomizationTriggerHandler::PerformAction(engine::GameObject* player) {
  currentPlayer = player;
  std::string name = player ? player->name() : std::string();
  engine::Log::Info("[CustomizationTriggerHandler] Triggered by: " + name + " on " + name);
  OnActionButtonClicked();
}

void CustomizationTriggerHandler::PerformActionOnExit(engine::GameObject*) {
  // A running load has its own copy of the player reference, so clearing this one does not disturb
  // it.
  currentPlayer = nullptr;
  isLoading = false;
}

void CustomizationTriggerHandler::OnActionButtonClicked() {
  // The first test covers a load in progress, even after an exit has cleared isLoading; the second
  // covers the time after the coroutine has ended.
  if (load_.IsRunning() || SceneLoaded()) {
    engine::Log::Info("[CustomizationTriggerHandler] The customization screen is loading or open; no second load.");
    return;
  }
  PlayCustomizationClick("UI_Click_1");
  GameplayUIStateManager* ui = GameplayUI();
  if (ui && ui->LoadingScreenCustomization) ui->LoadingScreenCustomization->SetActive(true);
  ShowHud(ui, false);
  if (isLoading || !currentPlayer) return;
  load_ = StartCoroutine(LoadCustomizationScene(currentPlayer));
}

engine::Routine CustomizationTriggerHandler::LoadCustomizationScene(engine::Ref<engine::GameObject> player) {
  isLoading = true;
  co_await engine::WaitForSeconds(0.1f);
  if (player) {
    std::string name = player->name();
    // Taking each byte as unsigned char keeps std::tolower defined for values above 127.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The word "female" contains "male", so it has to be searched for first: Female_01 gives 0,
    // Male_01 gives 1 and Player gives -1.
    int overrideIndex = name.find("female") != std::string::npos ? 0 : name.find("male") != std::string::npos ? 1 : -1;
    if (overrideIndex >= 0) {
      // Stored before the scene loads, because CharacterSelectionUI::Start reads it.
      engine::Prefs::SetInt(CharacterSelectionUI::kOverrideKey, overrideIndex);
      engine::Prefs::Save();
      engine::Log::Info("[CustomizationTriggerHandler] Gender override set to index {0}", overrideIndex);
    } else if (engine::Prefs::HasKey(CharacterSelectionUI::kOverrideKey)) {
      // A name that tells nothing must not inherit an override left by an earlier attempt; the
      // screen then uses its saved index.
      engine::Prefs::DeleteKey(CharacterSelectionUI::kOverrideKey);
    }
  }
  engine::Log::Info("[CustomizationTriggerHandler] Loading scene 'CustomizationUI'...");
  auto op = engine::RemoteContent::LoadScene(CustomizationUIManager::kSceneName, engine::LoadSceneMode::Additive, true,
                                             100);
  auto done = [op] { return op->isDone(); };
  co_await engine::WaitUntil(done);

  // Looked up again instead of kept across the waits, during which the managers may have changed.
  GameplayUIStateManager* ui = GameplayUI();
  // The wait ends when the operation is done, which includes failure, so success is tested
  // separately.
  if (op->succeeded() && op->scene()) {
    engine::Log::Info("[CustomizationTriggerHandler] Scene 'CustomizationUI' loaded.");
    if (ui && ui->LoadingScreenCustomization) ui->LoadingScreenCustomization->SetActive(false);
    if (ui && ui->GamePlayCanvas) ui->GamePlayCanvas->SetActive(false);
    FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
    if (hub && hub->playerStateManager && hub->playerStateManager->GamePlayCameras)
      hub->playerStateManager->GamePlayCameras->SetActive(false);
    engine::SceneManager::SetActiveScene(op->scene());
    engine::Log::Info("🎯 Active scene set to: " + op->scene()->name());
    FirebaseFunnel::Ui_Interaction("Customization_Screen_Open");
  } else {
    engine::Log::Error("[CustomizationTriggerHandler] ❌ Failed to load Addressable scene: CustomizationUI " +
                       op->error());
    if (ui && ui->LoadingScreenCustomization) ui->LoadingScreenCustomization->SetActive(false);
    ShowHud(ui, true);
  }
  // Reached after success and failure alike.
  isLoading = false;
}

void CustomizationTriggerHandler::Bind(engine::ClassBinder<CustomizationTriggerHandler>& b) {
  b.Field("inputAction", &CustomizationTriggerHandler::inputAction)
      .Field("playerSelection", &CustomizationTriggerHandler::playerSelection)
      .Field("indicatorObject", &CustomizationTriggerHandler::indicatorObject)
      .Field("playerTransformPosition", &CustomizationTriggerHandler::playerTransformPosition)
      .Method("OnActionButtonClicked", &CustomizationTriggerHandler::OnActionButtonClicked);
}

}  // namespace game
