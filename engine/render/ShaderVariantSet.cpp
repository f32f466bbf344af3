/*
 * Compares and marks variants by their Key in the run-wide warmed set of RenderState, so all
 * collections share one record.
 */
#include "engine/render/ShaderVariantSet.h"

#include <set>

#include "engine/render/RenderState.h"

namespace engine {

int ShaderVariantSet::shaderCount() const {
  std::set<std::string> shaders;
  for (auto& v : variants_) shaders.insert(v.shader);
  return static_cast<int>(shaders.size());
}

// An empty collection counts as warmed up.
bool ShaderVariantSet::isWarmedUp() const {
  auto& warm = RenderState::Get().warmedVariants;
  for (auto& v : variants_)
    if (!warm.count(v.Key())) return false;
  return true;
}

int ShaderVariantSet::WarmUp() {
  auto& warm = RenderState::Get().warmedVariants;
  int fresh = 0;
  for (auto& v : variants_)
    if (warm.insert(v.Key()).second) ++fresh;
  return fresh;
}

int ShaderVariantSet::warmedVariantCount() { return static_cast<int>(RenderState::Get().warmedVariants.size()); }

}  // namespace engine
