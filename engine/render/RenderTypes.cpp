/*
 * Fills the name tables for the rendering part of the engine: enum value names first, then the
 * classes that can be looked up by name.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffectVolume.h"
#include "engine/render/ShaderVariantSet.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

// A type's string is the name data uses for it, as in the "type": "Material" of a material asset,
// so renaming one here breaks the data that uses the old name. A new type that data should name
// needs its own line.
void RegisterRenderTypes() {
  // The numbers are written by hand, so they must be kept in step with the enum's own values.
  EnumNames::Register<LightType>({{"Spot", 0}, {"Directional", 1}, {"Point", 2}});
  EnumNames::Register<LightShadows>({{"None", 0}, {"Hard", 1}, {"Soft", 2}});
  TypeRegistry::Register<Material>("Material");
  TypeRegistry::Register<Texture>("Texture");
  TypeRegistry::Register<Sprite>("Sprite");
  TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
  TypeRegistry::Register<Renderer>("Renderer");
  TypeRegistry::Register<MeshRenderer>("MeshRenderer");
  TypeRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  TypeRegistry::Register<LineRenderer>("LineRenderer");
  TypeRegistry::Register<Light>("Light");
  TypeRegistry::Register<ParticleSystem>("ParticleSystem");
  TypeRegistry::Register<PostEffectProfile>("PostEffectProfile");
  TypeRegistry::Register<PostEffectVolume>("PostEffectVolume");
  TypeRegistry::Register<ShaderVariantSet>("ShaderVariantSet");
}

}  // namespace engine
