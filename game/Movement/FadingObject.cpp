/*
 * Collects the materials that a fade works on and swaps them out and back. Awake flattens the
 * renderers' materials into one list, in renderer order, and copies it as the originals; the alpha
 * accessors and the two swapping methods draw on what it gathered, so it has to run before them.
 */
#include "game/Movement/FadingObject.h"

#include "engine/core/Transform.h"

namespace game {

void FadingObject::Awake() {
  // A list already filled in is kept as it is, so only an empty one takes in the renderers of the
  // children.
  if (Renderers.empty())
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>()) Renderers.emplace_back(r);
  Position = transform()->position();
  Materials.clear();
  for (auto& renderer : Renderers)
    if (renderer)
      for (auto& m : renderer->materials()) Materials.push_back(m);
  originalMaterials = Materials;
  if (HasColor()) InitialAlpha = Materials[0]->GetColor(kColor).a;
}

void FadingObject::ApplyTransparentMaterial() {
  for (auto& renderer : Renderers) {
    if (!renderer) continue;
    // The new list has one entry per existing slot, because RestoreOriginalMaterials later reads
    // the slot count back from the renderer.
    std::vector<engine::Ref<engine::Material>> list(renderer->sharedMaterials().size(), TransparentMaterial);
    renderer->SetSharedMaterials(std::move(list));
  }
}

void FadingObject::RestoreOriginalMaterials() {
  for (size_t i = 0; i < Renderers.size(); ++i) {
    if (!Renderers[i]) continue;
    size_t n = Renderers[i]->sharedMaterials().size();
    std::vector<engine::Ref<engine::Material>> list;
    for (size_t k = i * n; k < (i + 1) * n && k < originalMaterials.size(); ++k) list.push_back(originalMaterials[k]);
    Renderers[i]->SetSharedMaterials(std::move(list));
  }
}

float FadingObject::Alpha() const { return HasColor() ? Materials[0]->GetColor(kColor).a : InitialAlpha; }

void FadingObject::SetAlpha(float alpha) {
  for (auto& m : Materials) {
    if (!m || !m->HasProperty(kColor)) continue;
    engine::Color c = m->GetColor(kColor);
    c.a = alpha;
    m->SetColor(kColor, c);
  }
}

void FadingObject::Bind(engine::ClassBinder<FadingObject>& b) {
  using F = FadingObject;
  b.Field("Renderers", &F::Renderers).Field("TransparentMaterial", &F::TransparentMaterial);
}

}  // namespace game
