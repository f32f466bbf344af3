/*
 * Each call reads or changes the clock of the current engine; nothing is cached here, so values
 * follow whichever engine is current.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& Clock() { return Engine::Current().time(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
// The switch lets code shared by frame updates and physics steps read the matching clock without
// knowing its caller.
double Time::timeAsDouble() { return Clock().inFixedStep ? Clock().fixedTime : Clock().time; }
float Time::deltaTime() { return static_cast<float>(Clock().inFixedStep ? Clock().fixedDeltaTime : Clock().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
double Time::unscaledTimeAsDouble() { return Clock().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(Clock().unscaledDeltaTime); }
// This is the simulated unscaled clock, not the time of the machine.
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().unscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(Clock().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float dt) {
  // Zero and negative steps are ignored, keeping the previous step.
  if (dt > 0) Clock().fixedDeltaTime = dt;
}
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::timeScale() { return static_cast<float>(Clock().timeScale); }
// Negative scales become 0, so scaled time can pause but not be set to run backwards.
void Time::SetTimeScale(float s) { Clock().timeScale = s < 0 ? 0 : s; }
long long Time::frameCount() { return Clock().frameCount; }
bool Time::inFixedTimeStep() { return Clock().inFixedStep; }

}  // namespace engine
