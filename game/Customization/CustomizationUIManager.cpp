/*
 * Takes the customization screen from opening to leaving. Awake claims the Instance slot, frees
 * the cursor and hides the banner; OnEnable wires the back button. A press starts a routine that
 * notes which state manager is alive, unloads the scene and then switches the objects of the menu
 * or the level back on. The restore steps are static and look their managers up again, since they
 * run once this object's scene is gone. SaveSettings runs when the script is disabled, and
 * GetCategoryForVariant is a separate lookup that the description panel calls.
 */
#include "game/Customization/CustomizationUIManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/render/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/Customization/CustomizationSound.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/MainMenu/MainMenuStateManager.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Memory/GarbageCollectorManager.h"

namespace game {

engine::Ref<CustomizationUIManager> CustomizationUIManager::Instance;

namespace {
// Both helpers accept an unset reference, so a screen or level that lacks one of the optional
// objects is still restored as far as possible.
void ShowObject(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
template <class C>
void ShowObjectOf(const engine::Ref<C>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
// Does nothing when there is no ad manager, so callers need no check of their own.
void SetBanner(bool shown) {
  AdManager* ads = AdManager::instance.Get();
  if (!ads) return;
  if (shown) ads->ShowBanner(BannerPlacement::SmallBanner);
  else ads->HideBanner(BannerPlacement::SmallBanner);
}
}  // namespace

void CustomizationUIManager::Awake() {
  // An instance already registered wins: the newcomer destroys its own object and returns before
  // it touches the cursor or the banner.
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning("[CustomizationUIManager] Duplicate instance found. Destroying new one.");
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
  engine::Log::Info("[CustomizationUIManager] Initialized successfully.");
  // Keeps the banner off this screen. The return to the menu shows it again; the return to a level
  // leaves it hidden.
  SetBanner(false);
}

void CustomizationUIManager::OnEnable() {
  if (BackButton) {
    // OnEnable runs on every activation, so the old listener is cleared first; with two of them,
    // one press would start two returns. This also drops listeners added to the button elsewhere.
    BackButton->onClick.RemoveAllListeners();
    engine::Ref<CustomizationUIManager> self(this);
    BackButton->onClick.AddListener([self] {
      if (self) self->OnBackPressed();
    });
  }
  engine::QualitySettings::SetQualityLevel(2);
  engine::Log::Info("[CustomizationUIManager] Enabled.");
}

void CustomizationUIManager::OnDestroy() {
  // Only the registered instance empties the slot. A duplicate destroyed by Awake must leave the
  // first one reachable.
  if (Instance.Get() == this) Instance = nullptr;
}

// Uses engine::StartTask and not the script's own StartCoroutine, because the routine has to carry
// on after this manager is destroyed.
void CustomizationUIManager::OnBackPressed() { engine::StartTask(HandleBackAsync(), "HandleBackAsync"); }

engine::Routine CustomizationUIManager::HandleBackAsync() {
  if (!BackButton) co_return;
  BackButton->SetInteractable(false);
  engine::Log::Info("[CustomizationUIManager] Back button pressed.");
  PlayCustomizationClick();
  if (characterSelectionUI)
    for (const GenderSelectionDataNew& entry : characterSelectionUI->Genders) ShowObject(entry.GenderObject, false);
  // This manager goes with its scene during the unload: only these copies are used after it.
  engine::Ref<engine::GameObject> overlay = loadingScreen;
  ShowObject(overlay, true);
  // The context is settled before the unload and kept in locals. The menu takes precedence: if
  // both managers exist, fromMenu is true and fromLevel false, so only the menu is restored.
  bool fromMenu = static_cast<bool>(MainMenuStateManager::instance);
  bool fromLevel = !fromMenu && static_cast<bool>(FiniteStateHandler::instance);
  engine::Log::Info("[CustomizationUIManager] Context → MainMenu: {0}, Gameplay: {1}", fromMenu, fromLevel);

  // No member of this object may be used from here on; the locals and static functions are what
  // remains.
  co_await UnloadCustomizationSceneAsync();

  if (fromMenu) {
    RestoreMainMenuEnvironment();
    FirebaseFunnel::Ui_Interaction("Button_Customization_Back_MainMenu");
  } else if (fromLevel) {
    RestoreGameplayEnvironment();
    FirebaseFunnel::Ui_Interaction("Customization_Back_GamePlay");
  } else {
    engine::Log::Warning("[CustomizationUIManager] Unknown context! Neither MainMenu nor Gameplay found.");
  }
  // Comes after the unload, so that what the scene held can be reclaimed, and before the overlay
  // is hidden, so that a pause falls behind the loading screen.
  GarbageCollectorManager::ForceClearMemory();
  ShowObject(overlay, false);
  engine::Log::Info("[CustomizationUIManager] Back process complete.");
}

// Waits until the scene is gone, checking the operation once per frame. If the scene is not loaded
// or the unload cannot start, it logs that and finishes normally, so the caller goes on to its
// restore step either way.
engine::Routine CustomizationUIManager::UnloadCustomizationSceneAsync() {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(kSceneName);
  if (!scene || !scene->isLoaded()) {
    engine::Log::Warning("[CustomizationUIManager] Scene 'CustomizationUI' is not loaded. Skipping unload.");
    co_return;
  }
  engine::Log::Info("[CustomizationUIManager] Unloading scene 'CustomizationUI'...");
  std::shared_ptr<engine::SceneOperation> op = engine::SceneManager::UnloadSceneAsync(scene);
  if (!op) {
    engine::Log::Error("[CustomizationUIManager] Failed to start unloading scene.");
    co_return;
  }
  while (!op->isDone) co_await engine::NextFrame();
  engine::Log::Info("[CustomizationUIManager] Scene 'CustomizationUI' unloaded successfully.");
}

// Switches the menu's scenery, canvas and cameras on again, makes its customization button
// pressable and brings the banner back. The menu is looked up afresh because frames have passed
// since the context was read; if it has gone, nothing is changed.
void CustomizationUIManager::RestoreMainMenuEnvironment() {
  MainMenuStateManager* menu = MainMenuStateManager::instance.Get();
  if (!menu) {
    engine::Log::Error("[CustomizationUIManager] Cannot restore MainMenu — instance missing.");
    return;
  }
  ShowObject(menu->MainmenuEnviornment, true);
  ShowObject(menu->MainMenuCanvas, true);
  ShowObject(menu->CameraParent, true);
  if (menu->Customization_Button)
    if (auto* button = menu->Customization_Button->GetComponent<engine::Button>()) button->SetInteractable(true);
  SetBanner(true);
  engine::Log::Info("[CustomizationUIManager] ✅ MainMenu environment restored.");
}

// The level's counterpart: cameras and players first, then the UI panels. The player and UI
// managers are checked separately, so one being absent does not stop the other's part.
void CustomizationUIManager::RestoreGameplayEnvironment() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (!hub) {
    engine::Log::Error("[CustomizationUIManager] Cannot restore Gameplay — FiniteStateHandler missing.");
    return;
  }
  if (PlayerStateManager* players = hub->playerStateManager.Get()) {
    ShowObject(players->GamePlayCameras, true);
    // The players take the shared category assets back from the unloaded preview models.
    for (PlayerData* data : {&players->player1Data, &players->player2Data})
      if (data->PlayerCustomization) data->PlayerCustomization->RefreshState();
  }
  if (GameplayUIStateManager* ui = hub->gameplayUIStateManager.Get()) {
    ShowObjectOf(ui->gameplayUIPanel, true);
    ShowObjectOf(ui->HudNavigationCanvas, true);
    ShowObject(ui->GamePlayCanvas, true);
  }
  SetBanner(false);
  engine::Log::Info("[CustomizationUIManager] ✅ Gameplay environment restored.");
}

// Stores the settings of whichever side opened the screen. A menu with a settings panel ends the
// search; a menu without one falls through to the level. The menu's panel is an object whose
// SettingsPanel component must be fetched, while the level refers to the panel directly.
void CustomizationUIManager::SaveSettings() {
  MainMenuStateManager* menu = MainMenuStateManager::instance.Get();
  if (menu && menu->settingPanel) {
    if (auto* panel = menu->settingPanel->GetComponent<SettingsPanel>()) panel->SetSettingsData();
    engine::Log::Info("[CustomizationUIManager] Saved MainMenu settings.");
    return;
  }
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  if (ui && ui->settingPanel) {
    ui->settingPanel->SetSettingsData();
    engine::Log::Info("[CustomizationUIManager] Saved Gameplay settings.");
  }
}

// Returns the first category, in list order, that contains the variant, or null when there is
// none. The character id goes into the log alone and does not narrow the search. A null variant
// matches nothing and ends in the warning with an empty name.
CategorySO* CustomizationUIManager::GetCategoryForVariant(const std::string& characterId, VariantSO* variant) {
  if (!customization) {
    engine::Log::Warning("[CustomizationUIManager] Customization reference is missing.");
    return nullptr;
  }
  std::string variantName = variant ? variant->name() : std::string();
  for (const auto& category : customization->categories)
    if (category && variant && category->IndexOf(variant) >= 0) {
      engine::Log::Info("[CustomizationUIManager] Found category '{0}' for variant '{1}' (Character: {2}).",
                        category->categoryName, variantName, characterId);
      return category.Get();
    }
  engine::Log::Warning("[CustomizationUIManager] No category found for variant '{0}'.", variantName);
  return nullptr;
}

void CustomizationUIManager::Bind(engine::ClassBinder<CustomizationUIManager>& b) {
  b.Field("characterSelectionUI", &CustomizationUIManager::characterSelectionUI)
      .Field("BackButton", &CustomizationUIManager::BackButton)
      .Field("loadingScreen", &CustomizationUIManager::loadingScreen)
      .Field("itemDescriptionManager", &CustomizationUIManager::itemDescriptionManager)
      .Field("rewardUnlockedPopup", &CustomizationUIManager::rewardUnlockedPopup)
      .Field("RotationCamera", &CustomizationUIManager::RotationCamera)
      .Field("TouchControlRig", &CustomizationUIManager::TouchControlRig)
      .Field("ZoomIn", &CustomizationUIManager::ZoomIn);
}

}  // namespace game
