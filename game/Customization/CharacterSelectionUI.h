#pragma once
// The character picker of the customization screen: one entry per character (female first, male
// second, as the level trigger's override numbers them), each with its button, its two looks, its
// panel root and its preview model. The shown character is kept in "CC_Gender" only while the
// screen's scene is loaded.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"

namespace game {

struct GenderSelectionDataNew {
  std::string Name;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> Selected_State;
  engine::Ref<engine::GameObject> Unselected_State;
  engine::Ref<engine::GameObject> CharacterUI;
  engine::Ref<engine::GameObject> GenderObject;

  static void Bind(engine::ClassBinder<GenderSelectionDataNew>& b) {
    b.Field("Name", &GenderSelectionDataNew::Name)
        .Field("button", &GenderSelectionDataNew::button)
        .Field("Selected_State", &GenderSelectionDataNew::Selected_State)
        .Field("Unselected_State", &GenderSelectionDataNew::Unselected_State)
        .Field("CharacterUI", &GenderSelectionDataNew::CharacterUI)
        .Field("GenderObject", &GenderSelectionDataNew::GenderObject);
  }
};

class CharacterSelectionUI : public engine::Script {
 public:
  static constexpr const char* kGenderKey = "CC_Gender";
  static constexpr const char* kOverrideKey = "CC_Gender_Override";

  std::vector<GenderSelectionDataNew> Genders;
  int currentGenderIndex = -1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnGenderSelected(int index);
  void SetCustomizationUI(int index);
  void PlayClickSound();

  static void Bind(engine::ClassBinder<CharacterSelectionUI>& b);
};

}  // namespace game
