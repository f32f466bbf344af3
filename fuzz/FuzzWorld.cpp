/*
 * Builds a fresh engine over cleared global state and takes it down in reverse, while a log sink
 * can turn escaped exceptions into findings.
 */
#include "fuzz/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Statics.h"
#include "engine/device/Prefs.h"
#include "engine/device/PrefsFrameFlush.h"
#include "engine/scene/Content.h"
#include "game/Registration.h"

namespace fuzzing {

void Prepare() {
  game::RegisterAllTypes();
  engine::Log::SetConsole(false);
  engine::Log::SetCapture(false);
}

FuzzWorld::FuzzWorld(bool trapEscapes, std::string initialPrefs) {
  engine::Content::ResetRoot();
  engine::Statics::ResetAll();
  engine::Log::SetCapture(true);
  engine::Log::ClearCapture();
  if (trapEscapes)
    sink_ = engine::Log::AddSink([](const engine::LogLine& line) {
      // A prefix test: errors that do not start this way pass.
      if (line.level == engine::LogLevel::Error && line.text.rfind("Exception in ", 0) == 0) Fail(line.text);
    });
  prefs_.reset(new engine::PrefsStore(engine::PrefsStore::InMemory(std::move(initialPrefs))));
  engine_ = std::make_unique<engine::Engine>();
  sim_ = std::make_unique<engine::Simulation>(*engine_, 60.0);
  engine::PrefsFrameFlush::Install(prefs_.get());
}

FuzzWorld::~FuzzWorld() {
  // The simulation refers to the engine, so it goes first. Prefs lets go of the store before it is
  // freed, and the sink goes after both, so errors logged during teardown still count.
  sim_.reset();
  engine_.reset();
  engine::Prefs::SetStore(nullptr);
  prefs_.reset();
  if (sink_ >= 0) engine::Log::RemoveSink(sink_);
  engine::Log::ClearCapture();
  engine::Log::SetCapture(false);
}

void FuzzWorld::Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  // An abort makes libFuzzer keep the input as a crash.
  std::abort();
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::Prepare();
  return 0;
}
