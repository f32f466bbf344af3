#pragma once
// LevelSelectionPanel: the level panel of the main menu. It shows the chosen season's scroller of
// level cards, writes the cards' numbers and descriptions ("?" and a line of asterisks past the
// highest unlocked level) and starts the road into the gameplay scene from its Play button.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class LevelData {
 public:
  std::string levelNumber;  // shown as the card's number
  std::string levelTitleName;
  engine::Ref<engine::Text> levelNumberText;
  engine::Ref<engine::Text> levelDescriptionText;
  int totalEnergyCount = 0;
  std::string levelRenderingSprite;
  engine::Ref<engine::GameObject> virtualCamera;
  bool _isLevelUnlock = false;
  static void Bind(engine::ClassBinder<LevelData>& b);
};

class LevelSelectionPanel : public UIBaseState {
 public:
  static constexpr const char* LockedDescription = "*** **** ** ******** ** **** **** ****** ***";

  engine::Ref<engine::GameObject> _refilHealthPanel;
  std::vector<engine::Ref<engine::GameObject>> SeasonScroller;  // entry k: season index k
  std::vector<LevelData> SelectedLevelData;                      // entry i: level index i

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnLevelPlay();
  engine::Routine ProceedToGame();
  void CheckLevelsStatus();
  void ActivateSelectedSeason();
  void SendFirebaseEventSafe(const std::string& eventName);
  engine::Routine DelayedFirebaseEvent(std::string eventName);
  void StartLevel();
  void RefilHealth();
  void CloseRefilHealthPanel();
  void ShowRewardedAd() {}  // the refill panel's ad button does nothing
  void PlaySound(const std::string& sound);

  static void Bind(engine::ClassBinder<LevelSelectionPanel>& b);
};

}  // namespace game
