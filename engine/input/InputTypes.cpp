/*
 * Ties names to the input components and to the cursor lock values, whose numbers are written out
 * by hand, and hooks the cursor into the statics reset.
 */
#include "engine/input/InputTypes.h"

#include "engine/core/Statics.h"
#include "engine/input/Cursor.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterInputTypes() {
  TypeRegistry::Register<Joystick>("Joystick");
  TypeRegistry::Register<TouchButton>("TouchButton");
  EnumNames::Register<CursorLockMode>({{"None", 0}, {"Locked", 1}, {"Confined", 2}});
  Statics::Register("Cursor", [] { Cursor::ResetState(); });
}

}  // namespace engine
