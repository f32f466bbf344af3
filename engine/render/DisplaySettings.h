#pragma once
// The frame rate the game asks the device for. It is a request: the simulated clock keeps its
// own rate. (The screen sleep time-out is an application service: engine::Application.)
namespace engine {

class DisplaySettings {
 public:
  static int targetFrameRate();  // -1: the platform's default
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
