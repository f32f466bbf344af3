/*
 * Makes the startup components known to the type registry by name and registers resets for static
 * state that would otherwise outlast their objects. Both happen in a single function, which
 * creates no component itself.
 */
#include "game/Services/Startup/StartupTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Services/Startup/DownloadPanel.h"
#include "game/Services/Startup/InitScreenTxtManager.h"
#include "game/Services/Startup/ObjectVisibilityConfig.h"
#include "game/Services/Startup/OrderOfExecutionManager.h"
#include "game/Services/Startup/PersistentManagerLoader.h"
#include "game/Services/Startup/SceneLoader.h"
#include "game/Services/Startup/ShaderWarmupBootstrap.h"
#include "game/Services/Startup/Splash.h"
#include "game/Services/Startup/SplashCustomization.h"
#include "game/Services/Startup/SplashHandler.h"
#include "game/Services/Startup/SplashScreenHandler.h"
#include "game/Services/Startup/SplashLogoHandler.h"
#include "game/Services/Startup/ToggleManager.h"
#include "game/Services/Startup/VideoPanel.h"

namespace game {

// A new startup component needs a line in the first group, and one in the second group too if it
// keeps static state.
void RegisterStartupTypes() {
  using engine::TypeRegistry;
  // Each key repeats the class name but is a separate string, so renaming a class in code does not
  // change the name it is registered under.
  TypeRegistry::Register<Splash>("Splash");
  TypeRegistry::Register<SplashCustomization>("SplashCustomization");
  TypeRegistry::Register<SplashLogoHandler>("SplashLogoHandler");
  TypeRegistry::Register<InitScreenTxtManager>("InitScreenTxtManager");
  TypeRegistry::Register<SceneLoader>("SceneLoader");
  TypeRegistry::Register<DownloadPanel>("DownloadPanel");
  TypeRegistry::Register<VideoPanel>("VideoPanel");
  TypeRegistry::Register<OrderOfExecutionManager>("OrderOfExecutionManager");
  TypeRegistry::Register<ToggleManager>("ToggleManager");
  TypeRegistry::Register<ObjectVisibilityConfig>("ObjectVisibilityConfig");
  TypeRegistry::Register<PersistentManagerLoader>("PersistentManagerLoader");
  TypeRegistry::Register<ShaderWarmupBootstrap>("ShaderWarmupBootstrap");
  TypeRegistry::Register<SplashHandler>("SplashHandler");
  TypeRegistry::Register<SplashScreenHandler>("SplashScreenHandler");

  // The callbacks capture nothing and touch only statics, so they need no living instance when
  // they run.
  engine::Statics::Register("SceneLoader", [] { SceneLoader::Instance.Reset(); });
  engine::Statics::Register("InitScreenTxtManager", [] { InitScreenTxtManager::Instance.Reset(); });
  // If the flag stayed true after a reset, the next Awake would skip the warm-up.
  engine::Statics::Register("ShaderWarmupBootstrap", [] { ShaderWarmupBootstrap::warmedUp = false; });
}

}  // namespace game
