/*
 * Checks the timing and callbacks of intro and outro clips by stepping simulated frames. One clip
 * plays at a time and its callback runs once at its end; starting another clip, stopping, or
 * destroying the object drops it. Durations are set in the fixture, and the tests read state just
 * before and after those limits.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiAnimation.h"
#include "tests/support/SimWorld.h"

using engine::UiAnimation;

namespace {

class UiAnimations : public testing_support::SimWorld {
 protected:
  UiAnimations() {
    anim = Create("Panel")->AddComponent<UiAnimation>();
    // At 60 frames per second the intro takes 30 frames and the outro 15.
    anim->SetIntroDuration(0.5f);
    anim->SetOutroDuration(0.25f);
  }
  UiAnimation* anim;
};

TEST_F(UiAnimations, IntroRunsOnRealTimeWhileTheGameIsPaused) {
  // Game time stands still, so progress can come from real time alone.
  engine::Time::SetTimeScale(0);
  int done = 0;
  anim->PlayIntro([&] { ++done; });
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(anim->playing(), UiAnimation::Clip::Intro);
  RunFor(0.25);
  EXPECT_NEAR(anim->progress(), 0.5f, 1e-4);
  EXPECT_EQ(done, 0);
  Step(14);  // 29 frames: just short of 0.5 s
  EXPECT_EQ(done, 0);
  Step();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(anim->isPlaying());
  Step(30);
  EXPECT_EQ(done, 1);
}

TEST_F(UiAnimations, PlayingAnotherClipOrStoppingDropsTheRunningCallback) {
  std::vector<std::string> done;
  anim->PlayIntro([&] { done.push_back("intro"); });
  RunFor(0.2);
  anim->PlayOutro([&] { done.push_back("outro"); });
  RunFor(0.2);
  EXPECT_TRUE(done.empty());
  // The outro has now run 0.3 s of its 0.25, and 0.5 s have passed since the intro began, so a
  // callback that had not been dropped would show up too.
  RunFor(0.1);
  EXPECT_EQ(done, (std::vector<std::string>{"outro"}));

  anim->PlayIntro([&] { done.push_back("stopped"); });
  RunFor(0.1);
  anim->Stop();
  RunFor(1);
  EXPECT_EQ(done, (std::vector<std::string>{"outro"}));
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(UiAnimations, ACallbackMayStartTheNextClip) {
  std::vector<std::string> done;
  anim->PlayOutro([&] {
    done.push_back("outro");
    // The finished clip must be cleared before its callback runs, or the intro started here would
    // be wiped out again.
    anim->PlayIntro([&] { done.push_back("intro"); });
  });
  RunFor(0.3);
  EXPECT_EQ(done, (std::vector<std::string>{"outro"}));
  EXPECT_TRUE(anim->isPlaying());
  RunFor(0.5);
  EXPECT_EQ(done, (std::vector<std::string>{"outro", "intro"}));
}

TEST_F(UiAnimations, ItFinishesOnASwitchedOffPanelAndDiesSilentlyWithItsObject) {
  int done = 0;
  anim->PlayOutro([&] { ++done; });
  // Switching the panel off must not freeze the clip, or code waiting for its callback would never
  // continue.
  anim->gameObject()->SetActive(false);
  RunFor(0.3);
  EXPECT_EQ(done, 1);

  anim->PlayIntro([&] { ++done; });
  engine::Object::Destroy(anim->gameObject());
  // Runs well past the 0.5 s at which the intro would have called back.
  RunFor(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UiAnimations, ScenesCanPlayClipsByMethodName) {
  EXPECT_TRUE(engine::TypeRegistry::Call(anim, "PlayOutro"));
  EXPECT_EQ(anim->playing(), UiAnimation::Clip::Outro);
  EXPECT_TRUE(engine::TypeRegistry::Call(anim, "Stop"));
  EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
