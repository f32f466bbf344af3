#pragma once
// The description panel of the customization screen: a variant's localized name and description,
// its icon, and how a locked variant is unlocked (the level that grants it, or the watch-ad
// button). The unlock state is read from the store every time a variant is described.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Customization/VariantSO.h"

namespace game {

class ItemDescriptionManager : public engine::Script {
 public:
  static constexpr int Complete_ID = 353;
  static constexpr int Level_Text = 354;
  static constexpr int To_Unlock_Text_ID = 355;

  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Button> unlockWithVideoButton;
  engine::Ref<engine::Text> currentRequiredProgressText;
  engine::Ref<VariantSO> currentVariant;

  void SetItemData(VariantSO* variant, const std::string& characterId);
  void PlayClickSound();
  // The hint of a locked progress reward: "<Complete> <season> <Level> <level> <to unlock>", the
  // season and level counted from 1, levels past 10 counted within their ten.
  static std::string ProgressText(const VariantSO& variant);

  static void Bind(engine::ClassBinder<ItemDescriptionManager>& b);
};

}  // namespace game
