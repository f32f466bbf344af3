#pragma once
// The main menu's state manager. Only what the customization screen's return relies on lives here
// so far (the menu's objects hidden while the screen is open, its settings panel); the menu's
// own behaviour comes with the menus.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class MainMenuStateManager : public engine::Script {
 public:
  static engine::Ref<MainMenuStateManager> instance;

  engine::Ref<engine::GameObject> MainmenuEnviornment;
  engine::Ref<engine::GameObject> MainMenuCanvas;
  engine::Ref<engine::GameObject> CameraParent;
  engine::Ref<engine::GameObject> Customization_Button;
  engine::Ref<engine::GameObject> LoadingScreenCustomization;
  engine::Ref<engine::GameObject> settingPanel;

  void Awake() override {
    if (!instance) instance = this;
  }
  void OnDestroy() override {
    if (instance.Get() == this) instance = nullptr;
  }

  static void Bind(engine::ClassBinder<MainMenuStateManager>& b) {
    b.Field("MainmenuEnviornment", &MainMenuStateManager::MainmenuEnviornment)
        .Field("MainMenuCanvas", &MainMenuStateManager::MainMenuCanvas)
        .Field("CameraParent", &MainMenuStateManager::CameraParent)
        .Field("Customization_Button", &MainMenuStateManager::Customization_Button)
        .Field("LoadingScreenCustomization", &MainMenuStateManager::LoadingScreenCustomization)
        .Field("settingPanel", &MainMenuStateManager::settingPanel);
  }
};

}  // namespace game
