/*
 * Exposes the receiver's container link and its lit flag to the class binder; no logic runs here.
 */
#include "game/Puzzles/Light/LightReciver.h"

#include "game/Puzzles/Light/LightReflectionCountainer.h"

namespace game {

void LightReciver::Bind(engine::ClassBinder<LightReciver>& b) {
  b.Field("ReflectionCountainer", &LightReciver::ReflectionCountainer)
      .Field("CanRecivedLight", &LightReciver::CanRecivedLight);
}

}  // namespace game
