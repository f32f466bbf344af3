#pragma once
// LevelLightmapData: a level's baked lightmaps. Each time the level is switched on, the scene's
// lightmap list becomes this level's textures and each listed renderer gets its index and
// scale-offset into that list. Empty lists stand for unset ones and change nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game {

struct RendererLightmapData {
  engine::Ref<engine::Renderer> renderer;
  int lightmapIndex = -1;
  engine::Vector4 lightmapScaleOffset{1, 1, 0, 0};
  static void Bind(engine::ClassBinder<RendererLightmapData>& b) {
    b.Field("renderer", &RendererLightmapData::renderer)
        .Field("lightmapIndex", &RendererLightmapData::lightmapIndex)
        .Field("lightmapScaleOffset", &RendererLightmapData::lightmapScaleOffset);
  }
};

struct LightmapTextureData {
  engine::Ref<engine::Texture> lightmapColor;
  static void Bind(engine::ClassBinder<LightmapTextureData>& b) {
    b.Field("lightmapColor", &LightmapTextureData::lightmapColor);
  }
};

class LevelLightmapData : public engine::Script {
 public:
  std::vector<RendererLightmapData> rendererDatas;
  std::vector<LightmapTextureData> lightmapTextures;

  void OnEnable() override { ApplyLightmapData(); }
  void ApplyLightmapData();

  static void Bind(engine::ClassBinder<LevelLightmapData>& b) {
    b.Field("rendererDatas", &LevelLightmapData::rendererDatas)
        .Field("lightmapTextures", &LevelLightmapData::lightmapTextures);
  }
};

}  // namespace game
