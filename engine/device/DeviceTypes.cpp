/*
 * Makes DeviceShowcase known to the type registry under its name.
 */
#include "engine/device/DeviceTypes.h"

#include "engine/device/DeviceShowcase.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterDeviceTypes() { TypeRegistry::Register<DeviceShowcase>("DeviceShowcase"); }

}  // namespace engine
