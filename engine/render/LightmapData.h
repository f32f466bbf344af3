#pragma once
// One entry of the scene's lightmap list: the colour lightmap that renderers with this index use.
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Texture.h"

namespace engine {

struct LightmapData {
  Ref<Texture> lightmapColor;

  static void Bind(ClassBinder<LightmapData>& b) { b.Field("lightmapColor", &LightmapData::lightmapColor); }
};

}  // namespace engine
