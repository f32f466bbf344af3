/*
 * Registers this folder's classes and enum names under text names, then adds resets for the static
 * instances.
 */
#include "game/Gameplay/Common/GameplayCommonTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Gameplay/Common/AudioClipDataSO.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/AudioManager_N.h"
#include "game/Gameplay/Common/GameDataSO.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Services/RemoteConfig/BuildConfig.h"

namespace game {

void RegisterGameplayCommonTypes() {
  engine::TypeRegistry::Register<JsonHandler>("JsonHandler");
  engine::TypeRegistry::Register<GameDataSO>("GameDataSO");
  // Also registered with the services; registering twice is harmless.
  engine::TypeRegistry::Register<BuildConfig>("BuildConfig");
  engine::TypeRegistry::Register<AudioManager>("AudioManager");
  engine::TypeRegistry::Register<AudioManager_N>("AudioManager_N");
  engine::TypeRegistry::Register<AudioClipDataSO>("AudioClipDataSO");
  // The numbers repeat the values of AudioSourceType by hand, so a type added or renumbered there
  // must be changed here as well.
  engine::EnumNames::Register<AudioSourceType>({{"Master", 0}, {"Music", 1}, {"Sound", 2}, {"Voiceover", 3}});

  // Each reset empties the static reference. The Awake methods test that reference, so after a
  // reset the next manager to wake takes the place instead of being treated as a duplicate.
  engine::Statics::Register("JsonHandler", [] { JsonHandler::instance.Reset(); });
  engine::Statics::Register("AudioManager", [] { AudioManager::Instance.Reset(); });
  engine::Statics::Register("AudioManager_N", [] { AudioManager_N::Instance.Reset(); });
}

}  // namespace game
