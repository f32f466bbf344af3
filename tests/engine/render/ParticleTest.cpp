/*
 * Steps particle systems frame by frame and counts the living particles to check emission, ageing
 * and the play states. Make gives each system 10 particles a second and a life of 1 s, so at 10
 * frames a second one frame emits one particle and the count levels out at 10. Stopping ends
 * emission but lets particles age, pausing freezes both, and clearing removes the particles at
 * once.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class Particles : public testing_support::SimWorld {
 protected:
  // 10 particles a second living 1 s; frames of 0.1 s keep the counts whole.
  Particles() { fps = 10; }
  // The system already plays when this returns, so its values are set before the first Step. A
  // parent puts it below another system for the subtree test.
  ParticleSystem* Make(const std::string& name, bool looping, Transform* parent = nullptr) {
    auto* ps = Create(name, parent)->AddComponent<ParticleSystem>();
    ps->SetLooping(looping);
    ps->SetDuration(2.f);
    ps->SetStartLifetime(1.f);
    ps->SetRateOverTime(10.f);
    return ps;
  }
};

TEST_F(Particles, PlaysOnAwakeAndEmitsAtItsRateUpToTheLifetime) {
  ParticleSystem* ps = Make("Smoke", true);
  EXPECT_TRUE(ps->isPlaying());
  Step(5);
  EXPECT_EQ(ps->particleCount(), 5);
  Step(20);
  EXPECT_EQ(ps->particleCount(), 10);  // one second's worth stays alive
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(Particles, OneShotStopsEmittingAtItsDurationAndPlayingWhenTheLastParticleDies) {
  ParticleSystem* ps = Make("Burst", false);
  Step(20);  // 2 s: the duration
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 10);
  // Particles from the last moments of emission live until 3 s, so nine frames leave the system
  // playing and the tenth ends it.
  Step(9);
  EXPECT_TRUE(ps->isPlaying());
  Step(1);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_FLOAT_EQ(ps->time(), 0.f);
}

TEST_F(Particles, StopLetsParticlesAgeOutUnlessTheyAreCleared) {
  ParticleSystem* ps = Make("Smoke", true);
  Step(10);
  // Unlike a one-shot that runs out, Stop reports stopped at once, although ten particles are
  // still alive and age out over the next second.
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  Step(5);
  EXPECT_EQ(ps->particleCount(), 5);
  Step(5);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->Play();
  Step(4);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, PauseFreezesAndPlayResumes) {
  ParticleSystem* ps = Make("Ripples", false);
  Step(5);
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FALSE(ps->isPlaying());
  // Three seconds would outlast both the duration and the particles, so unchanged values show that
  // time and ageing stand still.
  Step(30);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_NEAR(ps->time(), 0.5f, 1e-4);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  Step(5);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_NEAR(ps->time(), 1.f, 1e-4);
}

TEST_F(Particles, ClearAndEmissionOff) {
  ParticleSystem* ps = Make("Trail", true);
  Step(6);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  ps->SetEmissionEnabled(false);
  Step(10);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isEmitting());  // still running its cycle, making nothing
  ps->SetEmissionEnabled(true);
  // Three frames give exactly three particles: the ten frames with emission off leave no backlog.
  Step(3);
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(Particles, LoopingCanBeSwitchedOffWhilePlaying) {
  ParticleSystem* ps = Make("Fire", true);
  // 2.5 s in a 2 s cycle wraps the time to 0.5.
  Step(25);  // into the second cycle
  EXPECT_NEAR(ps->time(), 0.5f, 1e-4);
  ps->SetLooping(false);
  // The current cycle is finished first: 0.5 s plus 1.5 s reaches the duration of 2 s. The last
  // particles then need one more second.
  Step(15);
  EXPECT_FALSE(ps->isEmitting());
  Step(10);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, SwitchingTheObjectOffStopsAndClearsAndOnPlaysAgain) {
  ParticleSystem* ps = Make("Glow", true);
  Step(5);
  ps->gameObject()->SetActive(false);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  Step(2);
  EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(Particles, WithChildrenReachesTheSubtree) {
  ParticleSystem* root = Make("Shatter", true);
  ParticleSystem* child = Make("Shards", true, root->transform());
  // Stop, Play and Pause reach child systems by default; passing false limits the call to this
  // one.
  root->Stop();
  EXPECT_TRUE(child->isStopped());
  root->Play(false);
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(child->isStopped());
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->Pause(false);
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(Particles, ScaledTimeDrivesParticles) {
  ParticleSystem* ps = Make("Dust", true);
  Time::SetTimeScale(0.f);
  Step(10);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, SceneFieldsAndPlayOnAwakeOff) {
  SceneManager::LoadSceneFromText("Fx", R"({"objects": [{"name": "Portal", "components": [{"type": "ParticleSystem",
    "fields": {"playOnAwake": false, "looping": false, "duration": 3, "startColor": "#00FF00", "rateOverTime": 4, "maxParticles": 2}}]}]})");
  auto* ps = GameObject::Find("Portal")->GetComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->looping());
  EXPECT_FLOAT_EQ(ps->duration(), 3.f);
  EXPECT_FLOAT_EQ(ps->startColor().y, 1.f);
  ps->Play();
  // Two seconds at 4 a second would emit 8 particles, but maxParticles holds the count at 2.
  Step(20);
  EXPECT_EQ(ps->particleCount(), 2);  // capped
}

}  // namespace

}  // namespace engine
