#pragma once
// The level-complete panel, so far as far as the level rewards need it: at creation it takes both
// players' appearance models (and hands them to its reward popup), 0.5 s after it is shown it
// grants the progress variants of the finished level, and its continue button leaves for the
// next level. Restart, home and the level's funnel events come with the level panels.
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
  void OnEnable() override;
  void OnDisable() override;

  void OnContinueButtonClicked(bool canShowAd);
  void PlaySound(const std::string& str);
  void CheckLevelAndSeason();
  void CheckRewards();
  void ProcessCharacterRewards(CharacterCustomizationNew* character);
  void TrySendReward(const std::string& gender, const std::string& categoryName, VariantSO* variant);
  static engine::Routine HandleContinue(bool canShowAd);

  static void Bind(engine::ClassBinder<LevelCompletePanel>& b);
};

}  // namespace game
