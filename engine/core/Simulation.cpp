/*
 * Advances the engine in equal frames of 1/fps seconds; the multi-frame calls check for a quit
 * before each one.
 */
#include "engine/core/Simulation.h"

#include "engine/core/Engine.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

Simulation::Simulation(Engine& engine, double fps) : engine_(engine), fps_(fps > 0 ? fps : 60) {
  int physicsFps = ProjectSettings::physicsFps();
  if (physicsFps > 0) engine_.time().fixedDeltaTime = 1.0 / physicsFps;
}

void Simulation::StepFrame() { engine_.Step(1.0 / fps_); }

void Simulation::Step(int frames) {
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) StepFrame();
}

void Simulation::RunFor(double seconds) {
  // The small reduction keeps rounding in the summed clock from costing an extra frame.
  double end = engine_.time().unscaledTime + seconds - 1e-9;
  while (engine_.time().unscaledTime < end && !engine_.quitRequested()) StepFrame();
}

bool Simulation::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  // The predicate is tested only after a frame, so with maxSeconds at zero it is never called.
  double end = engine_.time().unscaledTime + maxSeconds;
  while (engine_.time().unscaledTime < end && !engine_.quitRequested()) {
    StepFrame();
    if (pred()) return true;
  }
  return false;
}

}  // namespace engine
