/*
 * Binds the body type and the simulated flag as named fields.
 */
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Rigidbody2D::Bind(ClassBinder<Rigidbody2D>& b) {
  b.Field("bodyType", &Rigidbody2D::bodyType_);
  b.Field("simulated", &Rigidbody2D::simulated_);
}

}  // namespace engine
