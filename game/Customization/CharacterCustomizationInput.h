#pragma once
// A keypad tool that cycles one model's categories: keypad 1 to 9 advance "Shirts", "Pants",
// "Shoes", "Gloves", "Necklaces", "FaceMasks", "HeadCrowns", "Hair", "Beard".
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Customization/CharacterCustomizationNew.h"

namespace game {

class CharacterCustomizationInput : public engine::Script {
 public:
  engine::Ref<CharacterCustomizationNew> customization;

  void Update() override;

  static void Bind(engine::ClassBinder<CharacterCustomizationInput>& b) {
    b.Field("customization", &CharacterCustomizationInput::customization);
  }
};

}  // namespace game
