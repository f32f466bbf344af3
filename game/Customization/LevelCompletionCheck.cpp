/*
 * Reads the season and level from the saved record, walks the variants of both models and passes
 * the matching, still locked ones to the reward popup. VisitVariants does the walking and
 * IsNewReward the deciding; both are static and take what they need as arguments, so they work
 * without an instance of this script.
 */
#include "game/Customization/LevelCompletionCheck.h"

#include "engine/core/Log.h"
#include "game/Customization/VariantSaveSystem.h"
#include "game/Gameplay/Common/JsonHandler.h"

namespace game {

// Without a record the two fields keep their present values, and the check still runs with them.
void LevelCompletionCheck::CheckLevelAndSeason() {
  if (JsonHandler* record = JsonHandler::instance.Get()) {
    CurrentSeason = record->_gameData.unlockSeason;
    CurrentLevel = record->_gameData.totalUnlockLevel;
  } else {
    engine::Log::Warning("[LevelCompletionCheck] JsonHandler not found!");
  }
  CheckRewards();
}

void LevelCompletionCheck::CheckRewards() {
  if (Male) ProcessCharacterRewards(Male.Get());
  if (Female) ProcessCharacterRewards(Female.Get());
}

void LevelCompletionCheck::ProcessCharacterRewards(CharacterCustomizationNew* character) {
  // Capturing this is sound here because VisitVariants calls the visitor before it returns and
  // does not keep it.
  VisitVariants(character, [this](const std::string& gender, const std::string& category, VariantSO* variant) {
    TrySendReward(gender, category, variant);
  });
}

// Empty category slots are skipped, but an empty variant slot reaches the visitor as null, so a
// visitor must check for it.
void LevelCompletionCheck::VisitVariants(CharacterCustomizationNew* character, const VariantVisitor& visit) {
  if (!character) return;
  for (const auto& category : character->categories) {
    if (!category) continue;
    for (const auto& variant : category->variants) visit(character->characterGender, category->categoryName, variant.Get());
  }
}

bool LevelCompletionCheck::IsNewReward(int season, int level, CharacterCustomizationNew* male,
                                       CharacterCustomizationNew* female, const std::string& gender,
                                       const std::string& categoryName, VariantSO* variant) {
  // Season and level must match exactly: for season 0 and level 4, a variant with CH 0 and Lvl 3
  // is not granted, so earlier rewards are not caught up here.
  if (!variant || variant->type != VariantType::ProgressBased || variant->CH != season || variant->Lvl != level)
    return false;
  // The gender text is compared exactly; a value other than "Male" or "Female" yields no model.
  CharacterCustomizationNew* model = gender == "Male" ? male : gender == "Female" ? female : nullptr;
  CategorySO* category = model ? model->FindCategory(categoryName) : nullptr;
  int position = category ? category->IndexOf(variant) : -1;
  std::string label = gender + "_" + categoryName + "_" + variant->Name;
  if (position >= 0 && VariantSaveSystem::IsUnlocked(gender, categoryName, position)) {
    engine::Log::Info("[LevelCompletionCheck] Skipping already unlocked reward: " + label);
    return false;
  }
  engine::Log::Info(label + "_Got");
  return true;
}

void LevelCompletionCheck::TrySendReward(const std::string& gender, const std::string& categoryName,
                                         VariantSO* variant) {
  // AddReward stores the unlock at once when it finds the model and category, so a repeated check
  // then skips the same variant.
  if (IsNewReward(CurrentSeason, CurrentLevel, Male.Get(), Female.Get(), gender, categoryName, variant) && rewardPopup)
    rewardPopup->AddReward(gender, categoryName, variant);
}

void LevelCompletionCheck::Bind(engine::ClassBinder<LevelCompletionCheck>& b) {
  b.Field("CurrentSeason", &LevelCompletionCheck::CurrentSeason)
      .Field("CurrentLevel", &LevelCompletionCheck::CurrentLevel)
      .Field("Female", &LevelCompletionCheck::Female)
      .Field("Male", &LevelCompletionCheck::Male)
      .Field("rewardPopup", &LevelCompletionCheck::rewardPopup)
      .Method("CheckLevelAndSeason", &LevelCompletionCheck::CheckLevelAndSeason)
      .Method("CheckRewards", &LevelCompletionCheck::CheckRewards);
}

}  // namespace game
