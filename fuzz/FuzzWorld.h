#pragma once
// FuzzWorld: one fresh engine per fuzz input, as a test's SimWorld gives: every type registered
// once, statics reset, in-memory prefs, the log kept only for the input at hand.
//
// With `trapEscapes` an exception that escapes game code into the platform's guard counts as a
// finding: a loader of outside data reports its own clear error and never leans on the guard.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Simulation.h"
#include "engine/device/InputError.h"
#include "engine/device/PrefsStore.h"

namespace fuzzing {

class FuzzWorld {
 public:
  explicit FuzzWorld(bool trapEscapes, std::string initialPrefs = {});
  ~FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::PrefsStore& prefs() { return *prefs_; }
  void Step(int frames = 1) { sim_->Step(frames); }

  // Stops the run with a message: a finding.
  [[noreturn]] static void Fail(const std::string& what);

 private:
  std::unique_ptr<engine::PrefsStore> prefs_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Simulation> sim_;
  int sink_ = -1;
};

// Registers every engine and game type and silences the console; once per process (libFuzzer
// calls it through LLVMFuzzerInitialize, defined beside it).
void Prepare();

// Runs `read`, a strict reader of one file: true when it read, false when it refused with an
// InputError, which must name `file` (a clear error). Any other exception escapes: a finding.
template <class Read>
bool ReadOrRefused(const Read& read, const std::string& file) {
  try {
    read();
    return true;
  } catch (const engine::InputError& e) {
    if (std::string(e.what()).find(file) == std::string::npos) FuzzWorld::Fail(std::string("an error that names no file: ") + e.what());
    return false;
  }
}

}  // namespace fuzzing
