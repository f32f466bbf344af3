// Scene files: any text loaded as a scene, its objects built and woken, two frames played. Game
// components may lean on the platform's guard here (a scene that leaves out a required reference
// is bad content, and the guard is what keeps the frame going), so only crashes, hangs and
// sanitizer reports count.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/SceneManager.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzzing::FuzzWorld world(false);
  engine::SceneManager::LoadSceneFromText("Fuzzed", text);
  world.Step(2);
  return 0;
}
