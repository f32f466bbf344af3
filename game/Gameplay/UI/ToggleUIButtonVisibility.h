#pragma once
// ToggleUIButtonVisibility: its button hides every on-screen control (fully transparent) and shows
// them again: images, texts, and the looks of the joysticks and touch buttons.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlSpriteAnimator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ToggleUIButtonVisibility : public engine::Script {
 public:
  engine::Ref<engine::Button> mainToggleButton;
  std::vector<engine::Ref<engine::Image>> uiButtons;
  std::vector<engine::Ref<engine::Text>> uiText;
  std::vector<engine::Ref<engine::ControlSpriteAnimator>> joystickSprites;
  std::vector<engine::Ref<engine::ControlSpriteAnimator>> touchButtonSprites;
  bool isHidden = false;

  void Start() override;
  void ToggleVisibility();

  static void Bind(engine::ClassBinder<ToggleUIButtonVisibility>& b);
};

}  // namespace game
