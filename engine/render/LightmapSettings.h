#pragma once
// The lightmap list of the run: a level replaces it with its own baked set when it switches on.
#include <vector>

#include "engine/render/LightmapData.h"

namespace engine {

class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps();
  static void SetLightmaps(std::vector<LightmapData> list);
};

}  // namespace engine
