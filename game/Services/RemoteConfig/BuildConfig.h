#pragma once
// The build settings asset: marks a debug build (test ad key, debug console, rewards granted
// without an ad). Both flags are true on a fresh asset; the asset a build uses is content data.
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace game {

class BuildConfig : public engine::DataAsset {
 public:
  bool DebugBuild = true;
  bool DebugEditor = true;  // nothing reads it

  static void Bind(engine::ClassBinder<BuildConfig>& b) {
    b.Field("DebugBuild", &BuildConfig::DebugBuild).Field("DebugEditor", &BuildConfig::DebugEditor);
  }
};

}  // namespace game
