#pragma once
// The level-complete panel: at creation it takes both players' appearance models (and hands them
// to its reward popup); 0.5 s after it is shown it grants the progress variants of the finished
// level; continue leaves for the next level (or the menu past the scene's last slot) on the
// persistent sound manager, restart goes back to the finished level, home to the menu. The
// funnel's level_complete is sent from the component's start, so once per scene life.
#include <string>

#include "engine/core/Routine.h"
#include "game/Customization/CharacterCustomizationNew.h"
#include "game/Customization/RewardUnlockedPopup.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class LevelCompletePanel : public UIBaseState {
 public:
  int CurrentSeason = 0;
  int CurrentLevel = 0;
  engine::Ref<CharacterCustomizationNew> Female;
  engine::Ref<CharacterCustomizationNew> Male;
  engine::Ref<RewardUnlockedPopup> rewardPopup;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnContinueButtonClicked(bool canShowAd);
  void OnRestartButtonClicked();
  void OnHomeButtonClicked();
  void PlaySound(const std::string& str);
  void CheckLevelAndSeason();
  void CheckRewards();
  void ProcessCharacterRewards(CharacterCustomizationNew* character);
  void TrySendReward(const std::string& gender, const std::string& categoryName, VariantSO* variant);
  engine::Routine HandleContinue(bool canShowAd);

  static void Bind(engine::ClassBinder<LevelCompletePanel>& b);
};

}  // namespace game
