/*
 * Picks a level variant from the remote configuration and applies it in two steps. Start finds the
 * entry for this level and turns its number into a list index; LoadCurrentVariant then switches
 * environments and, for a valid index, passes the quest and hints to the LevelHandler on the same
 * object.
 */
#include "game/Gameplay/LevelHandler/LevelHandlerForVariant.h"

#include "engine/core/Log.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"

namespace game {

void LevelHandlerForVariant::Start() {
  RemoteConfig* remote = RemoteConfig::Instance.Get();
  if (!remote || remote->levelsABConfig.chapters.empty()) return;
  for (const Level& entry : remote->levelsABConfig.chapters[0].levels) {
    if (entry.levelNumber != currentLevelIndex) continue;
    // Remote variants count from 1 and the list from 0, so remote variant 3 selects index 2. The
    // hub keeps the remote number unchanged.
    currentVarientIndex = entry.currentVariant - 1;
    if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->currentlevelVariantIndex = entry.currentVariant;
    LoadCurrentVariant(currentVarientIndex);
  }
}

void LevelHandlerForVariant::LoadCurrentVariant(int v) {
  if (levelVariantProperties.empty()) {
    engine::Log::Warning("LevelHandlerForVariant: no variants on {0}", name());
    return;
  }
  // An index outside the list falls back to the first environment but leaves the controller's
  // quest and hints alone. With three variants, index 5 or -1 shows variant 0 in this way.
  const bool valid = v >= 0 && v < static_cast<int>(levelVariantProperties.size());
  currentlevelVariantProperties = levelVariantProperties[valid ? static_cast<size_t>(v) : 0];
  engine::Log::Info("VarientIndex: {0}", v);
  // All environments go off before the chosen one comes on, so two are not left active together.
  for (auto& variant : levelVariantProperties)
    if (variant.levelEnviroment) variant.levelEnviroment->SetActive(false);
  if (currentlevelVariantProperties.levelEnviroment) currentlevelVariantProperties.levelEnviroment->SetActive(true);
  if (valid) LoadHintAndQuest();
}

void LevelHandlerForVariant::LoadHintAndQuest() {
  LevelHandler* level = GetComponent<LevelHandler>();
  if (!level) {
    engine::Log::Warning("LevelHandlerForVariant: no LevelHandler on {0}", name());
    return;
  }
  // Both values are replaced outright, so a variant without a quest or hints clears those of the
  // level.
  level->questObject = currentlevelVariantProperties.questObject;
  level->LevelHint = currentlevelVariantProperties.LevelHint;
}

void LevelHandlerForVariant::Bind(engine::ClassBinder<LevelHandlerForVariant>& b) {
  using H = LevelHandlerForVariant;
  b.Field("currentlevelVariantProperties", &H::currentlevelVariantProperties)
      .Field("levelVariantProperties", &H::levelVariantProperties)
      .Field("currentVarientIndex", &H::currentVarientIndex)
      .Field("currentLevelIndex", &H::currentLevelIndex);
}

}  // namespace game
