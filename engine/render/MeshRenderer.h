#pragma once
// The renderer of a static mesh.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  static void Bind(ClassBinder<MeshRenderer>& b) { b.Base<Renderer>(); }
};

}  // namespace engine
