#pragma once
// One variant button of a row: its icon, its three looks (locked, unlocked, selected) and the two
// pictures of the locked look (normal, highlighted while previewed).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

enum class VariantState_New { Locked = 0, Unlocked = 1, Selected = 2 };

class VariantButtonState : public engine::Script {
 public:
  engine::Ref<engine::Image> ButtonIcon;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> lockedState;
  engine::Ref<engine::GameObject> unlockedState;
  engine::Ref<engine::GameObject> selectedState;
  std::string lockedNormalSprite;
  std::string lockedHighlightedSprite;
  VariantState_New currentState = VariantState_New::Locked;

  void SetState(VariantState_New newState);
  void SetLockedHighlight(bool highlighted);

  static void Bind(engine::ClassBinder<VariantButtonState>& b);

 private:
  engine::Image* LockedImage() const;
};

}  // namespace game
