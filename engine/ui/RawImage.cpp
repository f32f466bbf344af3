/*
 * Binds the texture reference as a scene field beside Graphic's own.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Bind(ClassBinder<RawImage>& b) {
  b.Base<Graphic>();
  b.Field("texture", &RawImage::texture_);
}

}  // namespace engine
