/*
 * Fills the hint book with the current level's riddle and the hint for the current quest, and
 * reveals the hint once the tutorial is complete or a rewarded ad has paid out. Opening the panel
 * and receiving the reward take the same path: copy the level's hint list, pick the entry by quest
 * index and hand both to OnSetHint. Static flags in AppConstant outlive the panel and decide
 * whether the clock stops and whether the ghost particle appears.
 */
#include "game/Gameplay/UI/HintSystemUI.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/HubRoutines.h"
#include "game/Gameplay/UI/LevelPanelSupport.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Ads/AdManager.h"

namespace game {

namespace {

// Gives null as soon as one link of the chain is missing, so callers have a single pointer to
// test.
LevelHandler* CurrentLevelHandler() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayLevelsHandler* levels = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  return levels ? levels->currentLevelHandler.Get() : nullptr;
}

// Without a hub or quest manager the answer is 0, the first hint. The index is not checked against
// any list here; OnEnable and OnSetHint do that.
int CurrentTask() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  QuestManager* tasks = hub ? hub->questManager.Get() : nullptr;
  return tasks ? tasks->currentQuestIndex : 0;
}

// Returns a copy, so a list taken earlier does not follow a change of level. No level gives an
// empty list.
std::vector<HintProperties> LevelHints() {
  LevelHandler* level = CurrentLevelHandler();
  return level ? level->LevelHint : std::vector<HintProperties>{};
}

// Word ids are written as numbers in the content; text that is not one shows as it stands.
std::string Word(const std::string& id) {
  // The whole text must be a number that fits an int. "42" is looked up as 42; "42a" stops the
  // parse before the end and "99999999999" is out of range, so both come back unchanged.
  int value = 0;
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (error != std::errc() || end != id.data() + id.size()) return id;
  return engine::Localization::GetText(value);
}

}  // namespace

void HintSystemUI::OnEnable() {
  UIBaseState::OnEnable();
  SetHintUI();
  LevelPanelSupport::SetSmallBanner(true);
  hints = LevelHints();
  if (hints.empty()) {
    engine::Log::Error("Hints array is null or empty!");
    return;
  }
  int index = CurrentTask();
  // With three hints, 0 to 2 pass and 3 is refused. The size is cast to int so that the comparison
  // stays signed.
  if (index < 0 || index >= static_cast<int>(hints.size())) {
    engine::Log::Error("Invalid hint index: {0}, hints length: {1}", index, hints.size());
    return;
  }
  OnSetHint(index, hints);
  // Comes after both early returns, so a missing or invalid hint leaves the clock running.
  if (!AppConstant::IsHintShowByBook) engine::Time::SetTimeScale(0.f);
}

// Sets the scale to 1 whatever it was before; no earlier value is saved.
void HintSystemUI::OnDisable() {
  UIBaseState::OnDisable();
  engine::Time::SetTimeScale(1.f);
  LevelPanelSupport::SetSmallBanner(false);
}

// A completed tutorial opens the hint without an ad. The riddle is filled in either way, as long
// as there is a level.
void HintSystemUI::SetHintUI() {
  const JsonHandler* record = JsonHandler::instance.Get();
  if (record && record->_gameData.IsTutorialComplete) {
    if (engine::Image* i = QuestionsMarkImage.Get()) i->gameObject()->SetActive(false);
    SetActive(WatchAdBtn, false);
    SetActive(HinitData, true);
    hints = LevelHints();
    OnSetHint(CurrentTask(), hints);
  }
  LevelHandler* level = CurrentLevelHandler();
  if (!level) return;
  if (engine::Text* t = RiddleText.Get()) t->SetText(Word(level->riddleDescriptionWordId));
  if (engine::Image* i = RiddleImage.Get()) i->SetSprite(level->RiddleicutreSprite);
  if (engine::Image* i = QuestionsMarkImage.Get()) i->SetSprite(level->HintPicutreSprite);
}

void HintSystemUI::OnSetHint(int currentHinitIndex, const std::vector<HintProperties>& list) {
  if (currentHinitIndex < 0 || currentHinitIndex >= static_cast<int>(list.size())) {
    engine::Log::Error("Invalid hint data passed to OnSetHint");
    return;
  }
  // All four targets are checked before the first write, so the small page and the full-screen
  // page cannot end up showing different hints.
  if (!hintImage || !hintImageFullScreen || !hinitDescription || !hinitDescriptionFullScreen) {
    engine::Log::Error("UI references are missing!");
    return;
  }
  const HintProperties& hint = list[static_cast<size_t>(currentHinitIndex)];
  hintImage->SetSprite(hint.hinitImg);
  hintImageFullScreen->SetSprite(hint.hinitImg);
  std::string text = Word(hint.DescriptionWordId);
  hinitDescription->SetText(text);
  hinitDescriptionFullScreen->SetText(text);

  // The particle needs the reward flag set and the book flag clear; in every other case it is
  // switched off.
  if (!AppConstant::IsGhostParticleCollect || AppConstant::IsHintShowByBook) {
    SetActive(hint.ghostParticle, false);
    return;
  }
  // A hint without a camera leaves its particle as it was.
  if (!hint.ghostParticleCamera) return;
  SetActive(hint.ghostParticle, true);
  SetActive(hint.ghostParticleCamera, true);
  HubRoutines::Start(this, DisableGhostCameraCoroutine(hint));
}

// Takes the hint by value because the routine outlives the call: a reference into the list would
// dangle if `hints` were reassigned during the wait.
engine::Routine HintSystemUI::DisableGhostCameraCoroutine(HintProperties hint) {
  co_await engine::WaitForSeconds(kGhostCameraSeconds);
  SetActive(hint.ghostParticleCamera, false);
}

void HintSystemUI::ShowRewardedAd() {
  LevelPanelSupport::PlaySound(AppConstant::UI_Click_1);
  AdManager* ads = AdManager::instance.Get();
  if (!ads) {
    engine::Log::Warning("No ad manager: the hint ad cannot be shown");
    return;
  }
  // The reward can arrive after the panel is gone, so the callback holds a reference and tests it
  // before use.
  engine::Ref<HintSystemUI> self(this);
  ads->LoadRewardedAd(RewardedPlacement::GamePlayHintUnlock, [self] {
    if (self) self->OnBuyReward();
  });
}

void HintSystemUI::OnBuyReward() {
  LevelPanelSupport::PlaySound(AppConstant::UI_Click_1);
  // Must be set before OnSetHint below, which reads it to decide whether to show the ghost
  // particle.
  AppConstant::IsGhostParticleCollect = true;
  if (engine::Image* i = QuestionsMarkImage.Get()) i->gameObject()->SetActive(false);
  SetActive(HinitData, true);
  hints = LevelHints();
  OnSetHint(CurrentTask(), hints);
  SetActive(WatchAdBtn, false);
  SetActive(BuyAdBtn, false);
  AppConstant::IsHintWatchedForHint = true;
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  // The gameplay screen has its own ad button for the hint, which goes too once the hint is
  // unlocked.
  if (GamePlayPanel* panel = ui ? ui->gameplayUIPanel.Get() : nullptr) SetActive(panel->GameplayWatchAdbtn, false);
  // The level index counts from zero and the event from one: index 0 is reported as
  // "Hint_Rewarded_Show_Level_1".
  FirebaseFunnel::Ui_Interaction("Hint_Rewarded_Show_Level_" + std::to_string(LevelSelectionManager::currentLevelIndex + 1));
}

void HintSystemUI::OnClickFullScreeHintButton() { SetActive(HinitDataFullScreen, true); }

void HintSystemUI::OnClickFullHintCloseButton() { SetActive(HinitDataFullScreen, false); }

// The state manager's close is skipped while the book flag is set. The tutorial steps depend on
// the saved IsHintShow flag instead, so they can run in either case.
void HintSystemUI::OnCloseHintBook() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  if (!AppConstant::IsHintShowByBook && ui) ui->OnCloseHintBook();
  const JsonHandler* record = JsonHandler::instance.Get();
  if (!record || !record->_gameData.IsHintShow) return;
  if (TutorialManager* tutorial = hub ? hub->Tutorial() : nullptr) {
    tutorial->OnCompleteTutorial(TutorialState::HintBook);
    tutorial->FirstLevelTutorialComplete();
  }
}

void HintSystemUI::Bind(engine::ClassBinder<HintSystemUI>& b) {
  using H = HintSystemUI;
  // The names are text that must be kept in step with the members by hand, odd spellings included.
  // The `hints` list is left out; it is rebuilt from the level whenever the panel opens.
  b.Base<UIBaseState>()
      .Field("QuestionsMarkImage", &H::QuestionsMarkImage)
      .Field("HinitData", &H::HinitData)
      .Field("HinitDataFullScreen", &H::HinitDataFullScreen)
      .Field("hintImage", &H::hintImage)
      .Field("hintImageFullScreen", &H::hintImageFullScreen)
      .Field("hinitDescription", &H::hinitDescription)
      .Field("hinitDescriptionFullScreen", &H::hinitDescriptionFullScreen)
      .Field("hinitLeftBtn", &H::hinitLeftBtn)
      .Field("hinitLeftBtnFullScreen", &H::hinitLeftBtnFullScreen)
      .Field("hinitRightBtn", &H::hinitRightBtn)
      .Field("hinitRightBtnFullScreen", &H::hinitRightBtnFullScreen)
      .Field("currenHinitIndex", &H::currenHinitIndex)
      .Field("RiddleText", &H::RiddleText)
      .Field("RiddleImage", &H::RiddleImage)
      .Field("LeftPage", &H::LeftPage)
      .Field("RightPage", &H::RightPage)
      .Field("WatchAdBtn", &H::WatchAdBtn)
      .Field("BuyAdBtn", &H::BuyAdBtn)
      .Method("ShowRewardedAd", &H::ShowRewardedAd)
      .Method("OnBuyReward", &H::OnBuyReward)
      .Method("OnClickFullScreeHintButton", &H::OnClickFullScreeHintButton)
      .Method("OnClickFullHintCloseButton", &H::OnClickFullHintCloseButton)
      .Method("OnCloseHintBook", &H::OnCloseHintBook);
}

}  // namespace game
