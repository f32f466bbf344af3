/*
 * Gives the mesh lightmap index -1 and a zeroed scale and offset, if a mesh renderer exists.
 */
#include "game/Gameplay/Behaviours/removeLightmap.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void removeLightmap::Start() {
  engine::MeshRenderer* mesh = GetComponent<engine::MeshRenderer>();
  if (!mesh) return;
  mesh->SetLightmapIndex(-1);
  mesh->SetLightmapScaleOffset({0.f, 0.f, 0.f, 0.f});
}

}  // namespace game
