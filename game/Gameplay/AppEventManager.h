#pragma once
// Game-wide events of the water freeze, and the scene the loading screen opens next.
#include <string>

#include "engine/core/Event.h"

namespace game {

class AppEventManager {
 public:
  AppEventManager() = delete;

  static engine::Event<> OnWaterFreezed;
  static engine::Event<> OnWaterUnfreezed;
  static std::string ScenetoLoad;

  // Sets IsWaterFreezed of AppConstant, then raises the matching event.
  static void SetWaterFreezeState(bool isFreezed);
  static void Reset();
};

}  // namespace game
