/*
 * Binds the canvas's sorting order as a named field.
 */
#include "engine/ui/Canvas.h"

namespace engine {

void Canvas::Bind(ClassBinder<Canvas>& b) { b.Field("sortingOrder", &Canvas::sortingOrder_); }

}  // namespace engine
