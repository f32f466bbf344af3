#pragma once
// An editor helper placed in scenes beside the build settings; it does nothing at run time.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Services/RemoteConfig/BuildConfig.h"

namespace game {

class EditorMono : public engine::Script {
 public:
  engine::Ref<BuildConfig> buildConfig;
  engine::Ref<engine::GameObject> obj;

  static void Bind(engine::ClassBinder<EditorMono>& b) {
    b.Field("buildConfig", &EditorMono::buildConfig).Field("obj", &EditorMono::obj);
  }
};

}  // namespace game
