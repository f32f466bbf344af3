#pragma once
// The renderer of a flat sprite: a tint colour over the renderer's switch, bounds and materials.
#include "engine/core/MathTypes.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Color color{1, 1, 1, 1};

  static void Bind(ClassBinder<SpriteRenderer>& b) { b.Base<Renderer>().Field("color", &SpriteRenderer::color); }
};

}  // namespace engine
