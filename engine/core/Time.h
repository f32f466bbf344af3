#pragma once
// Simulated time, read by game code. Inside a physics step, deltaTime() reads the fixed step and
// time() reads the fixed-step clock.
namespace engine {

class Time {
 public:
  static float time();
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float dt);
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float s);
  static long long frameCount();
  static bool inFixedTimeStep();
};

struct TimeState {
  double time = 0, unscaledTime = 0, fixedTime = 0;
  double deltaTime = 0, unscaledDeltaTime = 0;
  double fixedDeltaTime = 0.02;
  double timeScale = 1;
  double accumulator = 0;
  long long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
