#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::deltaTime() { return static_cast<float>(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float dt) {
  if (dt > 0) T().fixedDeltaTime = dt;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
void Time::SetTimeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
long long Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
