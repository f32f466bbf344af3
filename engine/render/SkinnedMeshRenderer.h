#pragma once
// The renderer of a skinned mesh, named by its mesh; outfits swap the mesh and the materials.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  const std::string& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::string mesh) { mesh_ = std::move(mesh); }

  static void Bind(ClassBinder<SkinnedMeshRenderer>& b) {
    b.Base<Renderer>();
    b.Field("mesh", &SkinnedMeshRenderer::mesh_);
  }

 private:
  std::string mesh_;
};

}  // namespace engine
