#pragma once
// TransparencyController: each frame, makes the nearest object between this viewer and the player
// see-through, one step at a time towards `transparency`; the object it made see-through before
// gets one step back towards opaque when another one is hit or nothing is.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"

namespace game {

class TransparencyController : public engine::Script {
 public:
  static constexpr int kTransparentQueue = 3000;

  engine::Ref<engine::Transform> player;
  int layerMask = 0;
  float transparency = 0.3f;
  float fadeDuration = 0.5f;
  engine::Ref<engine::Renderer> previousRenderer;
  engine::Ref<engine::Material> previousMaterial;  // not read

  void Update() override;
  // One step of every own material of the renderer towards `alpha`.
  void SetMaterialTransparency(engine::Renderer* renderer, float alpha);

  static void Bind(engine::ClassBinder<TransparencyController>& b);
};

}  // namespace game
