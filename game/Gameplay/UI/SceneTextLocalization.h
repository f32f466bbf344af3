#pragma once
// Rewrites the texts of a screen from their word ids: when switched on and when the language
// picker changes the language.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/LocalizedText.h"

namespace game {

class SceneTextLocalization : public engine::Script {
 public:
  std::vector<engine::Ref<engine::LocalizedText>> texts;

  void OnEnable() override { RefreshTexts(); }
  void RefreshTexts();

  static void Bind(engine::ClassBinder<SceneTextLocalization>& b);
};

}  // namespace game
