// Device profiles: any text read as a profile. It is refused with an InputError that says why, or
// it is used for a short run in which its services answer and its timeline applies.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/InputError.h"
#include "fuzz/FuzzWorld.h"

using fuzzing::FuzzWorld;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::DeviceProfile profile;
  try {
    profile = engine::DeviceProfile::Parse(text, "fuzzed.json");
  } catch (const engine::InputError& e) {
    if (std::string(e.what()).find("fuzzed.json") == std::string::npos) FuzzWorld::Fail("an error that names no file");
    return 0;
  }
  FuzzWorld world(true);
  engine::Device::Use(profile);
  world.Step(30);
  return 0;
}
