/*
 * Starts the scene load and reports its result from a callback that holds nothing of this
 * component.
 */
#include "game/Gameplay/Behaviours/LoadSceneExample.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/device/RemoteContent.h"

namespace game {

void LoadSceneExample::LoadScene() {
  // Released with the scene's unload by the content service.
  auto handle = engine::RemoteContent::LoadScene(sceneKey, engine::LoadSceneMode::Single, true, 100);
  // The callback hangs on the operation itself, so it keeps only a weak reference; a strong one
  // could keep the operation alive through its own callback.
  std::weak_ptr<engine::SceneLoadOperation> weak = handle;
  const std::string key = sceneKey;
  handle->Then([weak, key] {
    auto op = weak.lock();
    // An operation already gone counts as a failure, logged as "released".
    if (op && op->succeeded()) engine::Log::Info("✅ Scene '{0}' loaded successfully!", key);
    else engine::Log::Error("❌ Failed to load scene '{0}'. Error: {1}", key, op ? op->error() : "released");
  });
}

void LoadSceneExample::Bind(engine::ClassBinder<LoadSceneExample>& b) {
  b.Field("sceneKey", &LoadSceneExample::sceneKey, {.names = engine::ContentName::Scene})
      .Method("LoadScene", &LoadSceneExample::LoadScene);
}

}  // namespace game
