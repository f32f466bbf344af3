#pragma once
// An earlier character switch: shows the male or the female character with its UI root and tab
// looks, remembered under "SelectedCharacter" (0 male, 1 female; the female when absent).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"

namespace game {

class CharacterSelectionManager : public engine::Script {
 public:
  static constexpr const char* kKey = "SelectedCharacter";

  engine::Ref<engine::GameObject> maleCharacter;
  engine::Ref<engine::GameObject> femaleCharacter;
  engine::Ref<engine::GameObject> maleUIRoot;
  engine::Ref<engine::GameObject> femaleUIRoot;
  engine::Ref<engine::Button> maleButton;
  engine::Ref<engine::Button> femaleButton;
  engine::Ref<engine::GameObject> maleSelectedState;
  engine::Ref<engine::GameObject> maleUnselectedState;
  engine::Ref<engine::GameObject> femaleSelectedState;
  engine::Ref<engine::GameObject> femaleUnselectedState;
  int selectedCharacter = 1;

  void Start() override;
  void SelectCharacter(int index);
  void UpdateSelection(int index);

  static void Bind(engine::ClassBinder<CharacterSelectionManager>& b);
};

}  // namespace game
