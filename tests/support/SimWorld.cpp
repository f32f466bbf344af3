#include "tests/support/SimWorld.h"

#include "engine/core/Statics.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PrefsFrameFlush.h"
#include "engine/scene/Content.h"
#include "game/Registration.h"

namespace testing_support {

void RegisterAllTypes() { game::RegisterAllTypes(); }

SimWorld::SimWorld() {
  RegisterAllTypes();
  engine::Content::ResetRoot();
  engine::Statics::ResetAll();
  engine::Log::SetConsole(false);
  engine::Log::SetCapture(true);
  engine::Log::ClearCapture();
  prefs_.reset(new engine::PrefsStore(engine::PrefsStore::InMemory()));
  engine_ = std::make_unique<engine::Engine>();
  engine::PrefsFrameFlush::Install(prefs_.get());
}

SimWorld::~SimWorld() {
  engine_.reset();
  engine::PlayerPrefs::SetStore(nullptr);
  prefs_.reset();
}

void SimWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(1.0 / fps);
}

void SimWorld::RunFor(double seconds) {
  double end = engine_->time().unscaledTime + seconds - 1e-9;
  while (engine_->time().unscaledTime < end) engine_->Step(1.0 / fps);
}

bool SimWorld::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  double end = engine_->time().unscaledTime + maxSeconds;
  while (engine_->time().unscaledTime < end) {
    engine_->Step(1.0 / fps);
    if (pred()) return true;
  }
  return false;
}

engine::GameObject* SimWorld::Create(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent);
}

}  // namespace testing_support
