#pragma once
// The level-reward popup: one tile per progress variant a finished level grants. The unlock is
// written when the reward is added, so a reward already shown is never lost to leaving the panel
// or the application ending before the popup is closed. Collect only clears the tiles.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "game/Customization/CharacterCustomizationNew.h"
#include "game/Customization/VariantSO.h"

namespace game {

struct PendingReward {
  std::string gender;
  std::string categoryName;
  engine::Ref<VariantSO> variant;
};

class RewardUnlockedPopup : public engine::Script {
 public:
  engine::Ref<engine::Transform> contentParent;
  engine::Ref<engine::GameObject> rewardItemTemplate;
  engine::Ref<engine::Button> collectButton;
  engine::Ref<CharacterCustomizationNew> Male;
  engine::Ref<CharacterCustomizationNew> Female;
  std::vector<PendingReward> pendingRewards;

  void Awake() override;
  void AddReward(const std::string& gender, const std::string& categoryName, VariantSO* variant);
  void HandleRewardCollection();
  void OnCollectClicked();

  static void Bind(engine::ClassBinder<RewardUnlockedPopup>& b);
};

}  // namespace game
