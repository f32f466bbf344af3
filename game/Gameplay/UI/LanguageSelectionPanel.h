#pragma once
// The language picker of the start-up road: one button per language of the localization list, a
// mark under the chosen one, and the confirm button that stores the choice and switches the
// loading screen on. On the first launch the confirm sends the player straight into the first
// season's gameplay scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/UI/SceneTextLocalization.h"

namespace game {

class LanguageSelectionPanel : public engine::Script {
 public:
  engine::Ref<SceneTextLocalization> sceneTextLocalization;
  engine::Ref<engine::GameObject> _loadingScreen;
  std::vector<engine::Ref<engine::GameObject>> _languageBtn;  // button i stands for language i
  engine::Ref<engine::GameObject> _selectedSprite;
  engine::Ref<engine::GameObject> _languageSelectionPanel;

  void Awake() override { EnableCursor(); }
  void OnEnable() override;

  void SelectLanguage(int _languageIndex);
  void OnCloseLanguageSelectioPanelOnSplash();
  void SaveLanguage();
  void EnableCursor();
  void PlayClickSound();

  static void Bind(engine::ClassBinder<LanguageSelectionPanel>& b);

 private:
  // The button of language `index`, or none (with the warning) when the picker has no such button.
  engine::GameObject* ButtonOrWarn(int index) const;
  void MarkButton(engine::GameObject* button);
};

}  // namespace game
