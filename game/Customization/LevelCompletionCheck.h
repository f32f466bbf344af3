#pragma once
// A stand-alone reward check: the progress variants of both models whose season and level match
// the saved record's are handed to the reward popup, male first, unless already unlocked.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Customization/CharacterCustomizationNew.h"
#include "game/Customization/RewardUnlockedPopup.h"

namespace game {

class LevelCompletionCheck : public engine::Script {
 public:
  int CurrentSeason = 0;
  int CurrentLevel = 0;
  engine::Ref<CharacterCustomizationNew> Female;
  engine::Ref<CharacterCustomizationNew> Male;
  engine::Ref<RewardUnlockedPopup> rewardPopup;

  void OnEnable() override { Invoke("CheckLevelAndSeason", 0); }
  void CheckLevelAndSeason();
  void CheckRewards();
  void ProcessCharacterRewards(CharacterCustomizationNew* character);
  void TrySendReward(const std::string& gender, const std::string& categoryName, VariantSO* variant);

  static void Bind(engine::ClassBinder<LevelCompletionCheck>& b);
};

}  // namespace game
