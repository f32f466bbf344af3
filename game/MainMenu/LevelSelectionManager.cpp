/*
 * Applies the saved unlock progress to the list of level buttons and holds the current level in a
 * static that other classes write too. LevelStatusCheck sets the marks and resets that static to
 * the highest unlocked level, while the other two switches turn the buttons' canvases, click
 * components and colliders on or off. None of the three is called from here; they are bound by
 * name for the scene.
 */
#include "game/MainMenu/LevelSelectionManager.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/LevelButtonClickable.h"

namespace game {

// Being static, it is shared by all instances and doesn't go away with one; LevelButtonTrigger
// overwrites it when a card enters.
int LevelSelectionManager::currentLevelIndex = 0;

void LevelSelectionManager::Start() { engine::Log::Info("Current Level Index: {0}", currentLevelIndex); }

void LevelSelectionManager::LevelStatusCheck() {
  JsonHandler* record = JsonHandler::instance.Get();
  if (!record) {
    engine::Log::Warning("No saved record: the level buttons stay as they are");
    return;
  }
  const int n = record->_gameData.totalUnlockLevel;
  for (int i = 0; i < static_cast<int>(levelsButton.size()); ++i) {
    LevelButtonProperties& button = levelsButton[static_cast<size_t>(i)];
    // The saved number is the index of the highest open level, not a count: n = 3 opens indices 0
    // to 3, which are labelled 1 to 4.
    const bool unlocked = i <= n;
    UiLook::SetActive(button.levelButtonLockImage, !unlocked);
    UiLook::SetActive(button.levelButtonUnlockImage, unlocked);
    button.levelData._isLevelUnlock = unlocked;
    if (unlocked)
      if (engine::Text* t = button.levelNumberText.Get()) t->SetText(std::to_string(i + 1));
  }
  // This replaces whatever card was chosen before. The index is stored even when the list has no
  // such entry, hence the range check before the highlighter is touched.
  currentLevelIndex = n;
  if (n >= 0 && n < static_cast<int>(levelsButton.size()))
    UiLook::SetActive(levelsButton[static_cast<size_t>(n)].levelButtonHighlighter, true);
}

void LevelSelectionManager::ActivityOfLevelButtonClickable(bool _isEnable) {
  for (LevelButtonProperties& button : levelsButton) {
    if (engine::Canvas* canvas = button.levelCanvas.Get()) canvas->gameObject()->SetActive(_isEnable);
    engine::GameObject* card = button.levelButton.Get();
    // The canvas and the click component are looked up separately, so an entry lacking one still
    // has the other switched.
    if (auto* clickable = card ? card->GetComponent<LevelButtonClickable>() : nullptr) clickable->SetEnabled(_isEnable);
  }
}

void LevelSelectionManager::LevelButtonActivity(bool _enable) {
  // The last entry is left out. Writing i + 1 < size() instead of i < size() - 1 keeps an empty
  // list from wrapping round to a huge unsigned bound.
  for (size_t i = 0; i + 1 < levelsButton.size(); ++i) {
    engine::GameObject* card = levelsButton[i].levelButton.Get();
    if (auto* box = card ? card->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(_enable);
  }
}

void LevelButtonProperties::Bind(engine::ClassBinder<LevelButtonProperties>& b) {
  using P = LevelButtonProperties;
  b.Field("levelName", &P::levelName)
      .Field("levelCanvas", &P::levelCanvas)
      .Field("levelButton", &P::levelButton)
      .Field("levelButtonLockImage", &P::levelButtonLockImage)
      .Field("levelButtonUnlockImage", &P::levelButtonUnlockImage)
      .Field("levelButtonHighlighter", &P::levelButtonHighlighter)
      .Field("levelNumberText", &P::levelNumberText)
      .Field("levelData", &P::levelData);
}

void LevelSelectionManager::Bind(engine::ClassBinder<LevelSelectionManager>& b) {
  using M = LevelSelectionManager;
  b.Field("levelsButton", &M::levelsButton)
      .Field("debugLevelIndex", &M::debugLevelIndex)
      .Method("LevelStatusCheck", &M::LevelStatusCheck)
      .Method("ActivityOfLevelButtonClickable", &M::ActivityOfLevelButtonClickable)
      .Method("LevelButtonActivity", &M::LevelButtonActivity);
}

}  // namespace game
