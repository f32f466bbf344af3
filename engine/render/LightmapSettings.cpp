/*
 * Reads and replaces the lightmap list held in RenderState; the getter returns a reference, not a
 * copy.
 */
#include "engine/render/LightmapSettings.h"

#include "engine/render/RenderState.h"

namespace engine {

const std::vector<LightmapData>& LightmapSettings::lightmaps() { return RenderState::Get().lightmaps; }

void LightmapSettings::SetLightmaps(std::vector<LightmapData> list) { RenderState::Get().lightmaps = std::move(list); }

}  // namespace engine
