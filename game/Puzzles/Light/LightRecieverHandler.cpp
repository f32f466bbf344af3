/*
 * Switches a receiver's glow by writing the emission colour of each bound renderer's material, and
 * records the same on or off state in isHit.
 */
#include "game/Puzzles/Light/LightRecieverHandler.h"

namespace game {

void LightRecieverHandler::SetHighlight(bool enable) {
  // Computed on each call, so a change to intensity or highlightedEmission shows only at the next
  // SetHighlight(true).
  const engine::Color glow = highlightedEmission * intensity;
  for (auto& renderer : meshRenderer) {
    if (!renderer) continue;
    if (engine::Material* m = renderer->material()) m->SetColor("_EmissionColor", enable ? glow : originalEmission);
  }
  isHit = enable;
}

void LightRecieverHandler::Bind(engine::ClassBinder<LightRecieverHandler>& b) {
  using L = LightRecieverHandler;
  b.Field("meshRenderer", &L::meshRenderer)
      .Field("originalEmission", &L::originalEmission)
      .Field("highlightedEmission", &L::highlightedEmission)
      .Field("intensity", &L::intensity)
      .Field("isActivated", &L::isActivated)
      .Field("isHit", &L::isHit)
      .Method("SetHighlight", &L::SetHighlight);
}

}  // namespace game
