/*
 * Installs the level's lightmap list before pointing renderers at it. Textures keep their order,
 * so a lightmapIndex of 2 means the third entry.
 */
#include "game/Gameplay/LevelHandler/LevelLightmapData.h"

#include "engine/render/LightmapSettings.h"

namespace game {

void LevelLightmapData::ApplyLightmapData() {
  if (rendererDatas.empty() || lightmapTextures.empty()) return;
  std::vector<engine::LightmapData> list;
  for (const auto& t : lightmapTextures) {
    engine::LightmapData entry;
    entry.lightmapColor = t.lightmapColor;
    list.push_back(entry);
  }
  engine::LightmapSettings::SetLightmaps(std::move(list));
  for (const auto& d : rendererDatas) {
    // A missing renderer is skipped; the others still get their values.
    if (!d.renderer) continue;
    d.renderer->SetLightmapIndex(d.lightmapIndex);
    d.renderer->SetLightmapScaleOffset(d.lightmapScaleOffset);
  }
}

}  // namespace game
