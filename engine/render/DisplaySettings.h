#pragma once
// Display settings of the run: the frame rate the game asks for and the screen sleep time-out.
// They are requests the game makes of the device; the simulated clock keeps its own rate.
namespace engine {

struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class DisplaySettings {
 public:
  static int targetFrameRate();  // -1: the platform's default
  static void SetTargetFrameRate(int fps);
  static int sleepTimeout();  // seconds, or a SleepTimeout value
  static void SetSleepTimeout(int value);
};

}  // namespace engine
