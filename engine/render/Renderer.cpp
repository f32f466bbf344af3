#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].Get(); }

void Renderer::SetSharedMaterial(Material* m) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = m;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> list) { materials_ = std::move(list); }

Material* Renderer::OwnCopy(size_t slot) {
  Material* current = materials_[slot].Get();
  if (!current) return nullptr;
  bool own = std::any_of(ownCopies_.begin(), ownCopies_.end(), [current](const Ref<Material>& r) { return r.Get() == current; });
  if (own) return current;
  Material* copy = Material::Instantiate(current);
  ownCopies_.emplace_back(copy);
  materials_[slot] = copy;
  return copy;
}

Material* Renderer::material() { return materials_.empty() ? nullptr : OwnCopy(0); }

std::vector<Ref<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
  return materials_;
}

Bounds Renderer::bounds() const {
  Transform* t = transform();
  Vector3 e = localBounds_.extents();
  Bounds out;
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    Vector3 corner = localBounds_.center + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
    Vector3 w = t->TransformPoint(corner);
    if (first) out = Bounds{w, {0, 0, 0}};
    else out.Encapsulate(w);
    first = false;
  }
  return out;
}

void Renderer::Bind(ClassBinder<Renderer>& b) {
  b.Field("materials", &Renderer::materials_);
  b.Field("localBounds", &Renderer::localBounds_);
  b.Field("lightmapIndex", &Renderer::lightmapIndex_);
  b.Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset_);
}

}  // namespace engine
