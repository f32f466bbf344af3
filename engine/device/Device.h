#pragma once
// The simulated phone of the running Engine: its profile, the timeline of profile changes, and
// the clock on which every device service answers.
//
// Guarantees: answers and timeline changes happen in OnFrameStart of the first frame at which
// the unscaled (real) time has reached their due time, never in the frame that asked, in due
// order (ties in the order asked). Every callback is guarded. Timeline changes come before the
// answers of the same frame. Changing application.paused or .focused sends the pause or focus
// messages to live behaviours.
// Data: the profile, pending changes (time, patch) and pending answers (id, due, frame, work).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/device/DeviceProfile.h"

namespace engine {

class Device : public EngineSystem {
 public:
  // Device services sit after the other systems so that creating one mid-phase never shifts them.
  static constexpr int kOrder = 500;
  int Order() const override { return kOrder; }

  // The current profile; tests may change plain fields directly.
  static DeviceProfile& profile();
  // Replaces the profile and schedules its timeline (times count from the start of the run).
  static void Use(DeviceProfile profile);
  // Loads a profile file, by path or by name under content/devices ("default"), and uses it.
  // InputError on bad input.
  static void Load(const std::string& pathOrName);
  // Applies a patch now (InputError on bad input, nothing changed then).
  static void Change(const Json& patch, const std::string& source = "change");
  // Applies a patch once the run reaches `atSeconds` of unscaled time.
  static void ChangeAt(double atSeconds, Json patch, const std::string& source = "timeline");

  // Unscaled seconds since the start of the run.
  static double Now();
  // Runs `work` on the main thread once `delaySeconds` of real time have passed (at the
  // earliest in the next frame). Returns an id for Cancel.
  static int Schedule(double delaySeconds, std::function<void()> work);
  static void Cancel(int id);
  static int pendingAnswers();

  void OnFrameStart() override;

 private:
  struct Pending {
    int id;
    double due;
    long long frame;
    std::function<void()> work;
  };
  struct PendingChange {
    double at;
    Json patch;
    std::string source;
  };
  static Device& Get();
  void ApplyNow(const Json& patch, const std::string& source);

  DeviceProfile profile_;
  std::vector<Pending> pending_;
  std::vector<PendingChange> changes_;
  int nextId_ = 0;
};

}  // namespace engine
