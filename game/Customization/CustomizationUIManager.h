#pragma once
// The customization screen's singleton: its shared references, the back button and the return
// to the menu or the level that opened the screen, and which category a variant belongs to.
//
// The return runs as a task: the unload destroys this manager (the screen's scene goes), so what
// the rest of the return needs is copied before the unload and only static code runs after it.
// Everything runs on the main thread; the back button is made non-interactable first, so a second
// press cannot start a second return.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "game/Customization/CameraOrbit.h"
#include "game/Customization/CategorySO.h"
#include "game/Customization/CharacterCustomizationNew.h"
#include "game/Customization/CharacterSelectionUI.h"
#include "game/Customization/ItemDescriptionManager.h"
#include "game/Customization/ItemUnlockPopup.h"

namespace game {

class CustomizationUIManager : public engine::Script {
 public:
  static constexpr const char* kSceneName = "CustomizationUI";
  static engine::Ref<CustomizationUIManager> Instance;

  engine::Ref<CharacterCustomizationNew> customization;
  engine::Ref<game::CharacterSelectionUI> characterSelectionUI;
  engine::Ref<engine::Button> BackButton;
  engine::Ref<engine::GameObject> loadingScreen;
  engine::Ref<ItemDescriptionManager> itemDescriptionManager;
  engine::Ref<ItemUnlockPopup> rewardUnlockedPopup;
  engine::Ref<CameraOrbit> RotationCamera;
  engine::Ref<engine::GameObject> TouchControlRig;
  bool ZoomIn = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { SaveSettings(); }
  void OnDestroy() override;

  engine::Routine HandleBackAsync();
  static engine::Routine UnloadCustomizationSceneAsync();
  static void RestoreMainMenuEnvironment();
  static void RestoreGameplayEnvironment();
  void SaveSettings();
  CategorySO* GetCategoryForVariant(const std::string& characterId, VariantSO* variant);

  static void Bind(engine::ClassBinder<CustomizationUIManager>& b);

 private:
  void OnBackPressed();
};

}  // namespace game
