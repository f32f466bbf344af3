#pragma once
// Renderer: what draws an object: a switch, material slots and a box in the object's local space.
//
// Material slots hold shared materials (data assets, or materials made in code) until code asks
// for `material()` / `materials()`: then each slot not yet holding this renderer's own copy gets
// one, as with every engine that instances materials on first write, so changing it changes
// this renderer only. Assigning materials (SetMaterial, SetSharedMaterials...) puts them in the
// slots as they are; a copy made earlier stays alive for whoever holds it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/Bounds.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  Material* sharedMaterial() const;
  const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterial(Material* m);
  void SetSharedMaterials(std::vector<Ref<Material>> list);

  // This renderer's own copy of slot 0 (made on first use); none when the slot is empty.
  Material* material();
  // Own copies of every slot.
  std::vector<Ref<Material>> materials();
  void SetMaterial(Material* m) { SetSharedMaterial(m); }
  void SetMaterials(std::vector<Ref<Material>> list) { SetSharedMaterials(std::move(list)); }

  // World-space box around localBounds.
  Bounds bounds() const;
  // The box of what is drawn, in the object's local space.
  Bounds localBounds() const { return Bounds(boundsCenter_, boundsSize_); }
  void SetLocalBounds(const Bounds& b) {
    boundsCenter_ = b.center();
    boundsSize_ = b.size();
  }

  int lightmapIndex() const { return lightmapIndex_; }
  void SetLightmapIndex(int i) { lightmapIndex_ = i; }
  const Vector4& lightmapScaleOffset() const { return lightmapScaleOffset_; }
  void SetLightmapScaleOffset(const Vector4& v) { lightmapScaleOffset_ = v; }

  static void Bind(ClassBinder<Renderer>& b);

 private:
  Material* OwnCopy(size_t slot);
  std::vector<Ref<Material>> materials_;
  std::vector<Ref<Material>> ownCopies_;
  Vector3 boundsCenter_{0, 0, 0};
  Vector3 boundsSize_{1, 1, 1};
  int lightmapIndex_ = -1;
  Vector4 lightmapScaleOffset_{1, 1, 0, 0};
};

}  // namespace engine
