/*
 * Casts a ray from this object to the player each frame and fades what it hits. Update picks the
 * renderer and the alpha to aim for, SetMaterialTransparency takes one step towards it, and
 * previousRenderer carries the last faded object over to the next frame.
 */
#include "game/Gameplay/Behaviours/TransparencyController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace game {

void TransparencyController::Update() {
  if (!player) return;
  const engine::Vector3 from = transform()->position();
  const engine::Vector3 toPlayer = player->position() - from;
  engine::RayHit hit;
  // The ray is as long as the distance to the player, so objects behind the player are not hit.
  if (engine::Physics::Raycast(from, toPlayer, hit, engine::Vec3::Magnitude(toPlayer), layerMask)) {
    engine::Renderer* renderer = hit.collider ? hit.collider->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    if (previousRenderer && previousRenderer.Get() != renderer) SetMaterialTransparency(previousRenderer.Get(), 1.f);
    SetMaterialTransparency(renderer, transparency);
    previousRenderer = renderer;
    return;
  }
  if (previousRenderer) {
    SetMaterialTransparency(previousRenderer.Get(), 1.f);
    previousRenderer = nullptr;
  }
}

void TransparencyController::SetMaterialTransparency(engine::Renderer* renderer, float alpha) {
  if (!renderer) return;
  // The step is a share of the remaining gap, so the fade slows as it nears its goal: a 0.02 s
  // frame over 0.5 s gives 0.04, taking alpha from 1 to 0.972 on the way to 0.3.
  const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() / fadeDuration);
  for (const engine::Ref<engine::Material>& ref : renderer->materials()) {
    engine::Material* material = ref.Get();
    if (!material || !material->HasProperty("_BaseColor")) continue;
    engine::Color c = material->GetColor("_BaseColor");
    c.a += (alpha - c.a) * step;
    material->SetColor("_BaseColor", c);
    // Lowered alpha shows only on a blended surface, so these settings go with the colour.
    material->SetFloat("_Surface", 1.f);
    material->SetFloat("_AlphaClip", 0.f);
    material->SetRenderQueue(kTransparentQueue);
  }
}

void TransparencyController::Bind(engine::ClassBinder<TransparencyController>& b) {
  using T = TransparencyController;
  b.Field("player", &T::player)
      .Field("layerMask", &T::layerMask)
      .Field("transparency", &T::transparency)
      .Field("fadeDuration", &T::fadeDuration);
}

}  // namespace game
