/*
 * Binds the texture's pixel size to its data asset keys.
 */
#include "engine/anim/RenderTexture.h"

namespace engine {

void RenderTexture::Bind(ClassBinder<RenderTexture>& b) {
  b.Field("width", &RenderTexture::width_).Field("height", &RenderTexture::height_);
}

}  // namespace engine
