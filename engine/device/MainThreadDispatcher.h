#pragma once
// Work handed over by service callbacks to run on the main thread: it runs, in the order queued,
// at the start of the frame after the one that queued it (guarded, one call each).
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class MainThreadDispatcher : public EngineSystem {
 public:
  int Order() const override;
  static void Enqueue(std::function<void()> work);
  static int pending();
  void OnFrameStart() override;

 private:
  struct Work {
    long long frame;
    std::function<void()> fn;
  };
  static MainThreadDispatcher& Get();
  std::vector<Work> queue_;
};

}  // namespace engine
