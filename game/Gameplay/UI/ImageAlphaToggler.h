#pragma once
// A scene button's see-through switch for a set of images and texts: every press writes alpha 0
// or 1 (never the alpha an element had before) and flips the flag.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace game {

class ImageAlphaToggler : public engine::Script {
 public:
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::Text>> legacyTexts;
  std::vector<engine::Ref<engine::RichText>> tmpTexts;
  bool isTransparent = false;

  void ToggleAlpha();

  static void Bind(engine::ClassBinder<ImageAlphaToggler>& b);
};

}  // namespace game
