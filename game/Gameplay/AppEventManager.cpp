/*
 * Announces water freeze changes through two static events, keeping the shared flag in step, and
 * holds a scene name.
 */
#include "game/Gameplay/AppEventManager.h"

#include "game/Gameplay/AppConstant.h"

namespace game {

engine::Event<> AppEventManager::OnWaterFreezed;
engine::Event<> AppEventManager::OnWaterUnfreezed;
std::string AppEventManager::ScenetoLoad;

void AppEventManager::SetWaterFreezeState(bool isFreezed) {
  // Set before the event is raised, so listeners that read the flag see the new state.
  AppConstant::IsWaterFreezed = isFreezed;
  if (isFreezed) OnWaterFreezed.Raise();
  else OnWaterUnfreezed.Raise();
}

void AppEventManager::Reset() {
  // Assigning a fresh event drops the listeners, so they must subscribe again after a reset.
  OnWaterFreezed = {};
  OnWaterUnfreezed = {};
  ScenetoLoad.clear();
}

}  // namespace game
