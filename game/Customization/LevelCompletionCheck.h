#pragma once
// A stand-alone reward check: the progress variants of both models whose season and level match
// the saved record's are handed to the reward popup, male first, unless already unlocked.
#include <functional>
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

  // The reward rule, shared with the level-complete panel: whether the variant is the progress
  // reward of (season, level) that the model of its gender has not unlocked yet (a missing model
  // or category counts as not unlocked). Logs the skip or the grant.
  static bool IsNewReward(int season, int level, CharacterCustomizationNew* male, CharacterCustomizationNew* female,
                          const std::string& gender, const std::string& categoryName, VariantSO* variant);
  // Every variant of the model's categories, in order, with the model's gender and the category.
  using VariantVisitor = std::function<void(const std::string&, const std::string&, VariantSO*)>;
  static void VisitVariants(CharacterCustomizationNew* character, const VariantVisitor& visit);

  static void Bind(engine::ClassBinder<LevelCompletionCheck>& b);
};

}  // namespace game
