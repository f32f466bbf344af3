#pragma once
// Steps an Engine at a fixed frame rate on the simulated clock (the physics step comes from the
// project settings' physics rate).
#include <functional>

namespace engine {

class Engine;

class Simulation {
 public:
  explicit Simulation(Engine& engine, double fps = 60);
  void SetFps(double fps) { fps_ = fps > 0 ? fps : 60; }
  double fps() const { return fps_; }
  void StepFrame();
  void Step(int frames);
  // Frames until `seconds` of unscaled time have passed, or the game quits.
  void RunFor(double seconds);
  // Frames until pred holds after a frame; false when maxSeconds pass first or the game quits.
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds);

 private:
  Engine& engine_;
  double fps_;
};

}  // namespace engine
