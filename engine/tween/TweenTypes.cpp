/*
 * Makes the tween components known to the type registry, along with the enum names that their
 * bound fields rely on.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/AutoRotation.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenClip.h"

namespace engine {

void RegisterTweenTypes() {
  Easing::RegisterNames();
  TweenClip::RegisterNames();
  TypeRegistry::Register<TweenClip>("TweenClip");
  TypeRegistry::Register<AutoRotation>("AutoRotation");
}

}  // namespace engine
