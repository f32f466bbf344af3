/*
 * Sets up and tears down the world around each test and passes stepping on to the simulation. The
 * simulation is built on the engine, so it is created after it and released before it.
 */
#include "tests/support/SimWorld.h"

#include "engine/core/Statics.h"
#include "engine/device/Prefs.h"
#include "engine/device/PrefsFrameFlush.h"
#include "engine/scene/Content.h"
#include "game/Registration.h"

namespace testing_support {

void RegisterAllTypes() { game::RegisterAllTypes(); }

SimWorld::SimWorld() {
  RegisterAllTypes();
  // Leftovers of an earlier test are cleared before the new engine exists.
  engine::Content::ResetRoot();
  engine::Statics::ResetAll();
  engine::Log::SetConsole(false);
  engine::Log::SetCapture(true);
  engine::Log::ClearCapture();
  prefs_.reset(new engine::PrefsStore(engine::PrefsStore::InMemory()));
  engine_ = std::make_unique<engine::Engine>();
  sim_ = std::make_unique<engine::Simulation>(*engine_, fps);
  engine::PrefsFrameFlush::Install(prefs_.get());
}

SimWorld::~SimWorld() {
  sim_.reset();
  engine_.reset();
  // Detached before the store is freed, so Prefs is not left with a dangling pointer.
  engine::Prefs::SetStore(nullptr);
  prefs_.reset();
}

void SimWorld::Step(int frames) {
  // A test may change fps at any time, so the value is handed over before each run.
  sim_->SetFps(fps);
  sim_->Step(frames);
}

void SimWorld::RunFor(double seconds) {
  sim_->SetFps(fps);
  sim_->RunFor(seconds);
}

bool SimWorld::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  sim_->SetFps(fps);
  return sim_->RunUntil(pred, maxSeconds);
}

engine::GameObject* SimWorld::Create(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent);
}

}  // namespace testing_support
