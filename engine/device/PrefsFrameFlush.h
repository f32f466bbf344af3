#pragma once
// Puts a prefs store behind Prefs for the running Engine and flushes it at the end of every
// frame in which it was written, and at quit.
#include "engine/core/EngineSystem.h"

namespace engine {

class PrefsStore;

class PrefsFrameFlush : public EngineSystem {
 public:
  static void Install(PrefsStore* store);
  int Order() const override { return 1000; }  // after everything else in the frame
  void OnFrameEnd() override;
  void OnQuit() override;
  ~PrefsFrameFlush() override;

 private:
  PrefsStore* store_ = nullptr;
};

}  // namespace engine
