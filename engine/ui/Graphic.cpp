/*
 * Binds the private drawing fields directly, so loading them bypasses the setters.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Bind(ClassBinder<Graphic>& b) {
  b.Field("color", &Graphic::color_);
  b.Field("material", &Graphic::material_);
  b.Field("raycastTarget", &Graphic::raycastTarget_);
}

}  // namespace engine
