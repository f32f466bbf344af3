#pragma once
// FadingObject: scenery the camera fader may make see-through. Its identity is the position it
// woke at: two fading objects that woke at the same place count as one.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

class FadingObject : public engine::Script {
 public:
  static constexpr const char* kColor = "_Color";

  std::vector<engine::Ref<engine::Renderer>> Renderers;
  engine::Vector3 Position{0.f, 0.f, 0.f};
  std::vector<engine::Ref<engine::Material>> Materials;
  engine::Ref<engine::Material> TransparentMaterial;
  float InitialAlpha = 1.f;
  std::vector<engine::Ref<engine::Material>> originalMaterials;

  void Awake() override;
  void ApplyTransparentMaterial();
  void RestoreOriginalMaterials();
  // The main colour's alpha of the first material, or InitialAlpha without one.
  float Alpha() const;
  bool HasColor() const { return !Materials.empty() && Materials[0] && Materials[0]->HasProperty(kColor); }
  void SetAlpha(float alpha);

  bool operator==(const FadingObject& other) const {
    return Position.x == other.Position.x && Position.y == other.Position.y && Position.z == other.Position.z;
  }

  static void Bind(engine::ClassBinder<FadingObject>& b);
};

}  // namespace game

template <>
struct std::hash<game::FadingObject> {
  std::size_t operator()(const game::FadingObject& o) const noexcept {
    std::hash<float> h;
    std::size_t seed = h(o.Position.x);
    seed = seed * 31 + h(o.Position.y);
    return seed * 31 + h(o.Position.z);
  }
};
