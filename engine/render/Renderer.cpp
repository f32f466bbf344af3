/*
 * Manages a renderer's material slots and works out its world box. Shared accessors touch the
 * slots as they are, while material() and materials() go through OwnCopy, which swaps a slot's
 * material for a private copy and remembers it in ownCopies_.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Transform.h"

namespace engine {

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].Get(); }

void Renderer::SetSharedMaterial(Material* m) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = m;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> list) { materials_ = std::move(list); }

// The slot must exist; callers check that. Two slots sharing one material get separate copies,
// since the second still holds the original when its turn comes. A remembered copy put back in a
// slot later is reused, not copied again.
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
  Vector3 e = boundsSize_ * 0.5f;
  Vector3 lo(0, 0, 0), hi(0, 0, 0);
  // Bits 0, 1 and 2 of i choose the sign of x, y and z, so i = 5 is (+x, -y, +z). All eight
  // corners are needed because rotation can make any of them the extreme: a unit cube turned 45
  // degrees about z is about 1.41 wide.
  for (int i = 0; i < 8; ++i) {
    Vector3 corner = boundsCenter_ + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
    Vector3 w = t->TransformPoint(corner);
    // The first corner seeds both ends; otherwise the world origin would be pulled into the box.
    lo = i ? glm::min(lo, w) : w;
    hi = i ? glm::max(hi, w) : w;
  }
  Bounds out;
  out.SetMinMax(lo, hi);
  return out;
}

void Renderer::Bind(ClassBinder<Renderer>& b) {
  b.Field("materials", &Renderer::materials_);
  b.Field("boundsCenter", &Renderer::boundsCenter_);
  b.Field("boundsSize", &Renderer::boundsSize_);
  b.Field("lightmapIndex", &Renderer::lightmapIndex_);
  b.Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset_);
}

}  // namespace engine
