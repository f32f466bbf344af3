// Play scripts: any text read as a script. It is refused with an InputError that says why, or it
// is played for a bounded number of frames against an empty game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/UiInputDriver.h"
#include "engine/device/PlayRunner.h"
#include "engine/device/PlayScript.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::PlayScript script;
  if (!fuzzing::ReadOrRefused([&] { script = engine::PlayScript::Parse(text, "fuzzed.json"); }, "fuzzed.json")) return 0;
  fuzzing::FuzzWorld world(true);
  engine::UiInputDriver input;
  engine::PlayRunner runner(std::move(script), input);
  runner.Begin();
  for (int frame = 0; frame < 30 && runner.state() == engine::PlayRunner::State::Running; ++frame) {
    runner.Update();
    world.Step();
  }
  return 0;
}
