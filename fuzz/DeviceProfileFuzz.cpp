// Device profiles: any text read as a profile. It is refused with an InputError that says why, or
// it is used for a short run in which its services answer and its timeline applies.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::DeviceProfile profile;
  if (!fuzzing::ReadOrRefused([&] { profile = engine::DeviceProfile::Parse(text, "fuzzed.json"); }, "fuzzed.json"))
    return 0;
  fuzzing::FuzzWorld world(true);
  engine::Device::Use(profile);
  world.Step(30);
  return 0;
}
