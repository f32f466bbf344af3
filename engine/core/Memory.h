#pragma once
// The engine's memory housekeeping as game code asks for it: unloading assets that nothing
// references any more, collecting garbage and waiting for pending finalizers. A headless run
// holds nothing that these would free, so each request is logged ("[Memory] ...") and recorded
// in order with the real time it was made, for tests and runs to check what was asked and when.
// The unload is started and not waited for, as on a device.
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Memory : public EngineSystem {
 public:
  enum class Request { UnloadUnusedAssets, Collect, WaitForPendingFinalizers };
  struct Entry {
    Request request;
    double realTime;  // unscaled seconds since the start of the run
  };

  static void UnloadUnusedAssets();
  static void Collect();
  static void WaitForPendingFinalizers();

  static const std::vector<Entry>& requests();
  static std::string NameOf(Request r);

 private:
  static Memory& Instance();
  void Record(Request r);
  std::vector<Entry> requests_;
};

}  // namespace engine
