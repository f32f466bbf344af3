#pragma once
// SplashLogoHandler: the logo scene, the first of every run. It keeps the screen awake, waits
// (without a limit) for the internet check, clears the old content cache once, switches the pack
// download manager on, shows the logo, downloads the first season when the saved record marks it
// missing, and 2 s later loads "InitializationScreen" - or, once per installation after a start
// without network, shows the restart-required panel first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/ContentReference.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "game/Services/Common/PAD/ContentMigrationCleaner.h"

namespace game {

class SplashLogoHandler : public engine::Script {
 public:
  engine::Ref<game::ContentMigrationCleaner> ContentMigrationCleaner;
  engine::Ref<engine::GameObject> logoPanel;
  std::string onDemandPackName = "OnDemandSeason1";
  engine::ContentReference season1Reference;
  std::string initializationSceneName;
  engine::Ref<engine::GameObject> restartRequiredPanel;
  engine::Ref<engine::Button> restartContinueButton;
  engine::Ref<engine::Button> restartQuitButton;
  bool startedOffline = false;
  bool restartPanelShown = false;

  void Awake() override;
  void Start() override;

  static void Bind(engine::ClassBinder<SplashLogoHandler>& b);

 private:
  engine::Routine StartRoutine();
  engine::Routine DownloadPackFlow();
  engine::Routine LoadInitializationScene();
  void LoadInitScene();
  void ShowRestartRequiredPanel();
};

}  // namespace game
