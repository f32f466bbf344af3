/*
 * Shows which seasons are open, stores the player's pick and leads on to the level panel,
 * downloading season 2 or 3 first when its flag is not set. Enabling the panel copies the saved
 * progress into the buttons' IsLock, which both click handlers then rely on. The pick and the
 * confirmation are separate presses that meet in CurrentSeasonIndex, so confirming without a new
 * pick acts on the value already there. Opening and closing also switch the season camera and the
 * button parent through a timed routine.
 */
#include "game/MainMenu/SeasonSelectionPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/MainMenuStateManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Common/PAD/PackDownloadManager.h"

namespace game {

int SeasonSelectionPanel::CurrentSeasonIndex = 0;

namespace {

void Log(const std::string& text) { engine::Log::Info(SeasonSelectionPanel::LogPrefix + text); }
void Warn(const std::string& text) { engine::Log::Warning(SeasonSelectionPanel::LogPrefix + text); }

// Season camera at once, the button parent later; it holds only references, so it may run on the
// menu manager after the panel itself is switched off.
engine::Routine ToggleSeasonParent(engine::Ref<engine::GameObject> camera, engine::Ref<engine::GameObject> parent,
                                   float duration, bool enable) {
  engine::Log::Info("{0}Toggling Season Parent Active = {1} after {2} seconds", SeasonSelectionPanel::LogPrefix,
                    enable ? "True" : "False", duration);
  UiLook::SetActive(camera, enable);
  // Only the button parent waits: 1 s when the panel opens, 0.01 s when it closes. The references
  // are by-value parameters, so the coroutine keeps its own copies across this wait.
  co_await engine::WaitForSeconds(duration);
  UiLook::SetActive(parent, enable);
}

}  // namespace

void SeasonSelectionPanel::OnEnable() {
  UIBaseState::OnEnable();
  Log("Panel Enabled");
  StartCoroutine(OnEnableSeasonSelectionParent(1.f, true));
  // Repeated on every enable, so progress made since the last visit shows.
  SeasonStatusCheck();
  FirebaseFunnel::Ui_Interaction("Screen_ChapterSelection");
}

void SeasonSelectionPanel::OnDisable() {
  UIBaseState::OnDisable();
  Log("Panel Disabled");
  // This panel is off by now, so the routine runs on the menu manager.
  MainMenuStateManager* menu = MainMenuStateManager::instance.Get();
  // Without an active menu manager there is nothing to run the routine on, and the camera and
  // button parent stay as they are.
  if (menu && menu->isActiveAndEnabled()) menu->StartCoroutine(OnEnableSeasonSelectionParent(0.01f, false));
}

// Not a coroutine itself: it reads the menu and the panel's fields at the call and returns a
// routine that holds only copies, which is what lets OnDisable hand it to another object. Without
// a menu the camera reference is empty.
engine::Routine SeasonSelectionPanel::OnEnableSeasonSelectionParent(float _duration, bool _canEnable) {
  MainMenuStateManager* menu = MainMenuStateManager::instance.Get();
  engine::Ref<engine::GameObject> camera = menu ? menu->SeasonSelectionVirtualCamera : engine::Ref<engine::GameObject>();
  return ToggleSeasonParent(camera, _seasonSelectionButtonParent, _duration, _canEnable);
}

// Rebuilds the marks from the saved record. Without a record it returns early and each IsLock
// keeps its earlier value.
void SeasonSelectionPanel::SeasonStatusCheck() {
  Log("Checking Season Unlock Status...");
  JsonHandler* record = JsonHandler::instance.Get();
  if (!record) {
    Warn("No saved record: the season marks stay as they are");
    return;
  }
  _unlockSeason = record->_gameData.unlockSeason;
  for (int i = 0; i < static_cast<int>(_seasonSelectionButton.size()); ++i) {
    SeasonSelectionButtonProperties& button = _seasonSelectionButton[static_cast<size_t>(i)];
    // `_unlockSeason` is the highest open index: with 1, entries 0 and 1 are open and entry 2 is
    // locked.
    button.IsLock = _unlockSeason < i;
    UiLook::SetActive(button.LockImg, button.IsLock);
    UiLook::SetActive(button.UnlockImg, !button.IsLock);
    // The selected mark is cleared although CurrentSeasonIndex keeps its value, so no button looks
    // chosen until the next press.
    UiLook::SetActive(button.SelectedImg, false);
    UiLook::SetActive(button.DownlaodImg, false);
  }
}

// Answers false without a record and for an index outside 0 to 2. The flags are read at each call,
// so a download that has just been recorded counts at once.
bool SeasonSelectionPanel::IsDownloaded(int index) const {
  JsonHandler* record = JsonHandler::instance.Get();
  if (!record) return false;
  const GameData& d = record->_gameData;
  return (index == 0 && d.IsSeason1Downloaded) || (index == 1 && d.IsSeason2Downloaded) ||
         (index == 2 && d.IsSeason3Downloaded);
}

// A locked season's index is stored too; the refusal comes later, in OnClickSeasonSelectButton.
void SeasonSelectionPanel::OnClickSeaonButton(int _seasonIndex) {
  Log("Clicked Season Button Index: " + std::to_string(_seasonIndex));
  const int count = static_cast<int>(_seasonSelectionButton.size());
  // Checked before it is stored: a refused index must not become the game-wide season.
  if (_seasonIndex < 0 || _seasonIndex >= count) {
    Warn("Invalid Season Index");
    return;
  }
  CurrentSeasonIndex = _seasonIndex;
  Log("Selected Season Index: " + std::to_string(_seasonIndex));
  for (int i = 0; i < count; ++i) {
    SeasonSelectionButtonProperties& button = _seasonSelectionButton[static_cast<size_t>(i)];
    // The chosen button gets its marks below, and locked buttons keep their lock image.
    if (i == _seasonIndex || button.IsLock) continue;
    UiLook::SetActive(button.UnlockImg, true);
    UiLook::SetActive(button.SelectedImg, false);
    UiLook::SetActive(button.DownlaodImg, false);
  }
  SeasonSelectionButtonProperties& chosen = _seasonSelectionButton[static_cast<size_t>(_seasonIndex)];
  if (!chosen.IsLock) {
    // Index 0 never shows the download mark. For an open index 1 that is not downloaded, the
    // download mark goes on while the selected and unlocked marks go off.
    const bool needsDownload = (_seasonIndex == 1 || _seasonIndex == 2) && !IsDownloaded(_seasonIndex);
    UiLook::SetActive(chosen.DownlaodImg, needsDownload);
    UiLook::SetActive(chosen.SelectedImg, !needsDownload);
    UiLook::SetActive(chosen.UnlockImg, false);
  } else if (engine::GameObject* lock = chosen.LockImg.Get()) {
    // A locked button changes no marks of its own; its lock image just plays its intro as
    // feedback, if it has an animation.
    if (auto* animation = lock->GetComponent<engine::UiAnimation>()) animation->PlayIntro();
  }
  UiLook::PlayClick(AppConstant::UI_Click_1);
  FirebaseFunnel::Ui_Interaction("Button_ChapterNumber" + std::to_string(_seasonIndex));
}

// Acts on the stored index, not on a parameter: refuses a locked season, opens the level panel for
// a downloaded one and starts the download otherwise.
void SeasonSelectionPanel::OnClickSeasonSelectButton() {
  const int i = CurrentSeasonIndex;
  Log("Handling Season Selection for Index: " + std::to_string(i));
  // CurrentSeasonIndex is a static that a script start also writes, so its range is tested before
  // it indexes this panel's buttons.
  if (i >= 0 && i < static_cast<int>(_seasonSelectionButton.size()) && _seasonSelectionButton[static_cast<size_t>(i)].IsLock) {
    Warn("Season " + std::to_string(i + 1) + " is locked: selection refused");
    return;
  }
  if (IsDownloaded(i)) ProceedToLevelSelection();
  else if (i == 2) Download(2, season3Reference, &GameData::IsSeason3Downloaded);
  else if (i == 1) Download(1, season2Reference, &GameData::IsSeason2Downloaded);
  // Season 1 missing: the start-up road downloads it.
}

// `flag` names the GameData member to set on success, so one method serves both seasons. Only the
// upper bound of `index` is tested; callers must not pass a negative one.
void SeasonSelectionPanel::Download(int index, const engine::ContentReference& reference, bool GameData::*flag) {
  PackDownloadManager* downloads = PackDownloadManager::Instance.Get();
  if (!downloads || index >= static_cast<int>(_seasonSelectionButton.size())) {
    Warn("No pack download manager or no button for season " + std::to_string(index + 1));
    return;
  }
  // The download may outlast the panel, so the callback holds a reference it can test instead of a
  // bare `this`.
  engine::Ref<SeasonSelectionPanel> self(this);
  auto onSuccess = [self, flag] {
    if (SeasonSelectionPanel* panel = self.Get()) panel->ProceedToLevelSelection();
    // Independent of the panel: a download that ends after the panel is gone is still recorded and
    // saved.
    if (JsonHandler* record = JsonHandler::instance.Get()) {
      record->_gameData.*flag = true;
      record->SaveJsonData();
    }
  };
  // Failure leaves the flag unset, so the next press of the select button tries again.
  auto onFail = [](const std::string& reason) { Warn("Download failed: " + reason); };
  downloads->StartDownload(_seasonSelectionButton[static_cast<size_t>(index)].AssetPackName, onSuccess, onFail, reference);
}

// Reached directly for a downloaded season and from the success callback otherwise. Without a menu
// no panel changes, but the event is still sent.
void SeasonSelectionPanel::ProceedToLevelSelection() {
  Log("Switching to Level Selection Scene.");
  if (MainMenuStateManager* menu = MainMenuStateManager::instance.Get()) menu->SwitchToLevelSelection();
  FirebaseFunnel::Ui_Interaction("Button_ChapterSelect");
}

void SeasonSelectionButtonProperties::Bind(engine::ClassBinder<SeasonSelectionButtonProperties>& b) {
  using P = SeasonSelectionButtonProperties;
  // The strings are the names the binder knows the fields by. They repeat the members' spelling,
  // DownlaodImg included, so a rename has to consider both.
  b.Field("SeasonName", &P::SeasonName)
      .Field("AssetPackName", &P::AssetPackName)
      .Field("LockImg", &P::LockImg)
      .Field("UnlockImg", &P::UnlockImg)
      .Field("SelectedImg", &P::SelectedImg)
      .Field("DownlaodImg", &P::DownlaodImg)
      .Field("IsLock", &P::IsLock);
}

// Only the methods listed here are bound by name. CurrentSeasonIndex is static and is not among
// the bound fields.
void SeasonSelectionPanel::Bind(engine::ClassBinder<SeasonSelectionPanel>& b) {
  using P = SeasonSelectionPanel;
  b.Base<UIBaseState>()
      .Field("_seasonSelectionButton", &P::_seasonSelectionButton)
      .Field("_seasonSelectionButtonParent", &P::_seasonSelectionButtonParent)
      .Field("_unlockSeason", &P::_unlockSeason)
      .Field("season2Reference", &P::season2Reference)
      .Field("season3Reference", &P::season3Reference)
      .Method("OnClickSeaonButton", &P::OnClickSeaonButton)
      .Method("OnClickSeasonSelectButton", &P::OnClickSeasonSelectButton)
      .Method("ProceedToLevelSelection", &P::ProceedToLevelSelection)
      .Method("SeasonStatusCheck", &P::SeasonStatusCheck);
}

}  // namespace game
