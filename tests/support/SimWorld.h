#pragma once
// SimWorld: a fresh engine per test, statics reset, in-memory prefs, a captured log, and helpers
// to step frames and run the simulated clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Simulation.h"
#include "engine/core/Transform.h"
#include "engine/device/PrefsStore.h"

namespace testing_support {

class SimWorld : public ::testing::Test {
 protected:
  SimWorld();
  ~SimWorld() override;

  engine::Engine& engine() { return *engine_; }
  engine::PrefsStore& prefs() { return *prefs_; }

  // One frame of 1/fps unscaled seconds.
  void Step(int frames = 1);
  // Runs frames until `seconds` of unscaled time have passed.
  void RunFor(double seconds);
  // Runs until pred holds (checked after each frame); false when `maxSeconds` pass first.
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 60);

  engine::GameObject* Create(const std::string& name, engine::Transform* parent = nullptr);
  bool Logged(const std::string& exact) const { return engine::Log::Contains(exact); }
  bool LoggedPart(const std::string& part) const { return engine::Log::ContainsPart(part); }
  int Errors() const { return engine::Log::CountLevel(engine::LogLevel::Error); }

  double fps = 60;

 private:
  std::unique_ptr<engine::PrefsStore> prefs_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Simulation> sim_;
};

// Registers every engine and game type once per process (idempotent).
void RegisterAllTypes();

}  // namespace testing_support
