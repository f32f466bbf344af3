/*
 * Each AddReward queues an entry, builds its tile, shows the popup and immediately works the queue
 * off into VariantSaveSystem. The queue is therefore empty again between calls, while the tiles
 * stay until Collect removes them.
 */
#include "game/Customization/RewardUnlockedPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFile.h"
#include "game/Customization/RewardItemUI.h"
#include "game/Customization/VariantSaveSystem.h"

namespace game {

void RewardUnlockedPopup::Awake() {
  if (collectButton) {
    engine::Ref<RewardUnlockedPopup> self(this);
    collectButton->onClick.AddListener([self] {
      if (self) self->OnCollectClicked();
    });
  }
  // Starts hidden; AddReward switches the object on when there is something to show.
  gameObject()->SetActive(false);
}

void RewardUnlockedPopup::AddReward(const std::string& gender, const std::string& categoryName, VariantSO* variant) {
  if (!variant) return;
  pendingRewards.push_back({gender, categoryName, variant});
  // The tile is only the display: with no template set, the reward is still queued and unlocked.
  if (rewardItemTemplate) {
    engine::GameObject* tile = engine::Instantiate(rewardItemTemplate.Get(), contentParent.Get());
    if (auto* item = tile ? tile->GetComponent<RewardItemUI>() : nullptr) item->Setup(variant->Icon, gender);
  }
  gameObject()->SetActive(true);
  HandleRewardCollection();
}

// Finds each variant's position in its model's category and unlocks it under gender, category name
// and position, the same key LevelCompletionCheck asks about. Reordering a category's variants
// would thus change which one a stored position means.
void RewardUnlockedPopup::HandleRewardCollection() {
  for (const PendingReward& reward : pendingRewards) {
    std::string variantName = reward.variant ? reward.variant->Name : std::string();
    engine::Log::Info("[RewardUnlockedPopup] Unlocking " + reward.gender + "_" + reward.categoryName + "_" + variantName);
    CharacterCustomizationNew* model = reward.gender == "Male" && Male       ? Male.Get()
                                       : reward.gender == "Female" && Female ? Female.Get()
                                                                             : nullptr;
    CategorySO* category = model ? model->FindCategory(reward.categoryName) : nullptr;
    // Without a model or category there is no position to store, so the entry is passed over and
    // then cleared with the rest.
    if (!category) continue;
    int position = category->IndexOf(reward.variant.Get());
    int count = static_cast<int>(category->variants.size());
    if (count > 0 && position >= 0) VariantSaveSystem::UnlockVariant(reward.gender, reward.categoryName, position, count);
  }
  pendingRewards.clear();
}

// Removing the tiles keeps rewards already collected from appearing beside those of the next
// level.
void RewardUnlockedPopup::OnCollectClicked() {
  if (contentParent)
    for (engine::Transform* tile : contentParent->children()) engine::Object::Destroy(tile->gameObject());
  gameObject()->SetActive(false);
}

void RewardUnlockedPopup::Bind(engine::ClassBinder<RewardUnlockedPopup>& b) {
  b.Field("contentParent", &RewardUnlockedPopup::contentParent)
      .Field("rewardItemTemplate", &RewardUnlockedPopup::rewardItemTemplate)
      .Field("collectButton", &RewardUnlockedPopup::collectButton)
      .Field("Male", &RewardUnlockedPopup::Male)
      .Field("Female", &RewardUnlockedPopup::Female)
      .Method("HandleRewardCollection", &RewardUnlockedPopup::HandleRewardCollection)
      .Method("OnCollectClicked", &RewardUnlockedPopup::OnCollectClicked);
}

}  // namespace game
