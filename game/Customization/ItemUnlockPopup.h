#pragma once
// The popup that announces a variant just unlocked by a rewarded ad. Collect closes it, gives the
// orbit camera its touch controls back and shows again what the popup hid.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Customization/VariantSO.h"

namespace game {

class ItemUnlockPopup : public engine::Script {
 public:
  static constexpr int Added_Collection_ID = 359;

  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Button> collectButton;
  std::function<void()> onCollectAction;
  engine::Ref<engine::GameObject> targetToToggle;

  void OnEnable() override;
  void Show(VariantSO* variant, engine::GameObject* toToggle, std::function<void()> onCollect);
  void OnCollectPressed();
  void HidePopup() { gameObject()->SetActive(false); }

  static void Bind(engine::ClassBinder<ItemUnlockPopup>& b);

 private:
  bool collectBound_ = false;
};

}  // namespace game
