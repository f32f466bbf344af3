#pragma once
// One tile of the level-reward popup: the variant's icon and a glow marking whose reward it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Image.h"

namespace game {

class RewardItemUI : public engine::Script {
 public:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::GameObject> maleGlow;
  engine::Ref<engine::GameObject> femaleGlow;

  void Setup(const std::string& icon, const std::string& gender) {
    if (iconImage && !icon.empty()) iconImage->SetSprite(icon);
    if (maleGlow) maleGlow->SetActive(gender == "Male");
    if (femaleGlow) femaleGlow->SetActive(gender == "Female");
  }

  static void Bind(engine::ClassBinder<RewardItemUI>& b) {
    b.Field("iconImage", &RewardItemUI::iconImage)
        .Field("maleGlow", &RewardItemUI::maleGlow)
        .Field("femaleGlow", &RewardItemUI::femaleGlow);
  }
};

}  // namespace game
