/*
 * Puts a camera brain into a simulated world and checks which virtual camera it picks, how it
 * passes from one shot to the next, and what it writes to its own transform and Camera. The
 * fixture builds the main camera; each shot then joins through one helper, and Step runs the
 * frames in which the brain reacts. Selection tests use a cut, so one frame shows the winner at
 * its own place. Blend tests use a linear style, so a shown position can be worked out from the
 * frames that have passed.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class Brain : public testing_support::SimWorld {
 protected:
  Brain() {
    GameObject* main = Create("Main Camera");
    // Camera::main() looks a camera up by this tag, which the last test depends on.
    main->SetTag("MainCamera");
    camera = main->AddComponent<Camera>();
    brain = main->AddComponent<CameraBrain>();
  }

  // A shot standing at `at` looking down +z.
  VirtualCamera* Shot(const std::string& name, int priority, Vector3 at, float fov = 60.f) {
    // Adding the component to an active object switches the shot on, so the order of Shot calls is
    // the order that settles ties.
    GameObject* go = Create(name);
    go->transform()->SetPosition(at);
    auto* cam = go->AddComponent<VirtualCamera>();
    cam->SetPriority(priority);
    cam->SetFieldOfView(fov);
    return cam;
  }

  void SetBlend(BlendStyle style, float time) { brain->SetDefaultBlend({style, time}); }
  Vector3 shown() const { return brain->transform()->position(); }

  Camera* camera;
  CameraBrain* brain;
};

TEST_F(Brain, HighestPriorityWinsAndTiesGoToTheLastSwitchedOn) {
  struct Case {
    std::vector<int> priorities;  // switched on in this order
    int expected;                 // index of the live camera
  };
  // Equal priorities go to the later index, so three tens give 2, and 30, 10, 30 gives 2 rather
  // than 0. A negative priority still qualifies when nothing else is there.
  const Case cases[] = {
      {{10, 20, 5}, 1},
      {{10, 10}, 1},
      {{10, 10, 10}, 2},
      {{30, 10, 30}, 2},
      {{-5}, 0},
  };
  SetBlend(BlendStyle::Cut, 0);
  for (const Case& c : cases) {
    std::vector<VirtualCamera*> cams;
    // The index doubles as the x coordinate, so the shown position also tells which camera won.
    for (size_t i = 0; i < c.priorities.size(); ++i) cams.push_back(Shot("c" + std::to_string(i), c.priorities[i], Vector3(static_cast<float>(i), 0, 0)));
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), cams[static_cast<size_t>(c.expected)]) << "case with " << c.priorities.size() << " cameras";
    EXPECT_TRUE(Vec3::Equal(shown(), Vector3(static_cast<float>(c.expected), 0, 0)));
    // Leftover shots would compete in the next case: a 30 from the fourth case would beat the lone
    // -5 of the fifth.
    for (auto* cam : cams) Object::DestroyImmediate(cam->gameObject());
  }
}

TEST_F(Brain, SwitchingAnObjectOnAgainMakesItTheMostRecent) {
  SetBlend(BlendStyle::Cut, 0);
  VirtualCamera* a = Shot("a", 10, {1, 0, 0});
  VirtualCamera* b = Shot("b", 10, {2, 0, 0});
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  // No frame runs between off and on, yet this renews the place of a in the order, so it now beats
  // b at the same priority of 10.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), a);
  a->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  EXPECT_FALSE(a->isLive());
  EXPECT_TRUE(b->isLive());
}

TEST_F(Brain, PriorityChangesTakeEffectNextFrame) {
  SetBlend(BlendStyle::Cut, 0);
  VirtualCamera* freeLook = Shot("FreeLook", 1, {1, 0, 0});
  VirtualCamera* slide = Shot("Slide", 0, {2, 0, 0});
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), freeLook);
  freeLook->SetPriority(0);
  slide->SetPriority(1);
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), slide);
  EXPECT_TRUE(Vec3::Equal(shown(), Vector3(2, 0, 0)));
}

TEST_F(Brain, DisabledComponentIsNotACandidate) {
  SetBlend(BlendStyle::Cut, 0);
  VirtualCamera* base = Shot("base", 1, {1, 0, 0});
  VirtualCamera* shot = Shot("shot", 50, {5, 0, 0});
  // The object stays active and just the component goes off, which is enough to take priority 50
  // out of the contest and leave base with its 1.
  shot->SetEnabled(false);
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), base);
  shot->SetEnabled(true);
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), shot);
}

TEST_F(Brain, FirstPickCutsAndAChangeBlendsOverTheDefaultTime) {
  SetBlend(BlendStyle::Linear, 1.f);
  Shot("base", 10, {0, 0, 0}, 40.f);
  // There is no earlier shot to blend from, so the one-second default is not used here.
  Step();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(Vec3::Equal(shown(), Vector3(0, 0, 0)));
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.f);

  VirtualCamera* gate = Shot("gate", 20, {10, 0, 0}, 60.f);
  // The frame that notices the change starts the blend at elapsed 0 and adds no time yet. Counting
  // begins with the next frame, so 30 more frames make exactly half a second.
  Step();
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->activeBlend()->to.Get(), gate);
  EXPECT_EQ(brain->activeBlend()->from.Get()->name(), "base");
  EXPECT_FLOAT_EQ(brain->activeBlend()->duration, 1.f);
  EXPECT_FLOAT_EQ(brain->activeBlend()->elapsed, 0.f);
  EXPECT_EQ(brain->activeVirtualCamera(), gate);
  EXPECT_TRUE(gate->isLive());

  Step(30);  // half a second
  EXPECT_NEAR(brain->activeBlend()->elapsed, 0.5f, 1e-4);
  // At weight 0.5 the position is 0 + 0.5 * 10 = 5, and the field of view goes the same way: 40 +
  // 0.5 * 20 = 50.
  EXPECT_NEAR(shown().x, 5.f, 1e-3);
  EXPECT_NEAR(camera->fieldOfView(), 50.f, 1e-3);

  Step(30);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(Vec3::Equal(shown(), Vector3(10, 0, 0)));
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.f);
}

TEST_F(Brain, CutStyleAndZeroTimeSwitchAtOnce) {
  struct Case {
    BlendStyle style;
    float time;
  };
  // Either condition is enough alone: Cut ignores its 2 seconds, and an easing style with zero
  // time has nothing to spread out.
  for (Case c : {Case{BlendStyle::Cut, 2.f}, Case{BlendStyle::EaseInOut, 0.f}}) {
    SetBlend(c.style, c.time);
    VirtualCamera* base = Shot("base", 10, {0, 0, 0});
    Step();
    VirtualCamera* shot = Shot("shot", 20, {4, 0, 0});
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Vec3::Equal(shown(), Vector3(4, 0, 0)));
    Object::DestroyImmediate(base->gameObject());
    Object::DestroyImmediate(shot->gameObject());
  }
}

TEST_F(Brain, BlendTimeFollowsScaledTime) {
  SetBlend(BlendStyle::Linear, 1.f);
  Shot("base", 10, {0, 0, 0});
  Step();
  Shot("shot", 20, {10, 0, 0});
  Step();
  Time::SetTimeScale(0.f);
  // Frames still run at scale 0 but add no time, so the blend holds at its start.
  Step(30);
  EXPECT_FLOAT_EQ(brain->activeBlend()->elapsed, 0.f);
  EXPECT_NEAR(shown().x, 0.f, 1e-4);
  Time::SetTimeScale(0.5f);
  // 60 frames at half speed count as 0.5 s.
  Step(60);
  EXPECT_NEAR(brain->activeBlend()->elapsed, 0.5f, 1e-4);
}

TEST_F(Brain, ReturningWhenTheShotIsSwitchedOffBlendsBack) {
  SetBlend(BlendStyle::Linear, 0.5f);
  VirtualCamera* follow = Shot("follow", 10, {0, 0, 0});
  VirtualCamera* shot = Shot("shot", 20, {6, 0, 0});
  // One second is longer than the 0.5 s blend, so no blend is under way when the shot goes off.
  Step(60);
  EXPECT_EQ(brain->activeVirtualCamera(), shot);
  shot->gameObject()->SetActive(false);
  Step();
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->activeBlend()->to.Get(), follow);
  EXPECT_EQ(brain->activeBlend()->from.Get(), shot);
  // The switched-off shot is frozen where it was: moving it changes nothing.
  shot->transform()->SetPosition({100, 0, 0});
  Step(15);
  // 15 frames are 0.25 s of 0.5 s, so x is halfway from 6 to 0. Had the move to 100 counted, it
  // would be 50.
  EXPECT_NEAR(shown().x, 3.f, 1e-3);
}

TEST_F(Brain, BlendFollowsTheOutgoingCameraWhileItStaysLive) {
  SetBlend(BlendStyle::Linear, 1.f);
  VirtualCamera* low = Shot("low", 10, {0, 0, 0});
  Step();
  VirtualCamera* high = Shot("high", 20, {10, 0, 0});
  Step();
  // This camera is still switched on, so the blend keeps reading its position. With the old start
  // of 0 the result would be 5.
  low->transform()->SetPosition({-10, 0, 0});
  Step(30);
  // Halfway between the moved low camera (-10) and high (10).
  EXPECT_NEAR(shown().x, 0.f, 1e-3);
  (void)high;
}

TEST_F(Brain, AChangeDuringABlendStartsFromWhatWasShown) {
  SetBlend(BlendStyle::Linear, 1.f);
  Shot("a", 10, {0, 0, 0});
  Step();
  Shot("b", 20, {10, 0, 0});
  // One frame starts the blend and 30 advance it, so x is near 5 when the next change comes.
  Step(31);
  float before = shown().x;
  VirtualCamera* c = Shot("c", 30, {0, 10, 0});
  Step();
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->activeBlend()->to.Get(), c);
  // The blend names b as its source, although the picture starts from the mix near x = 5 and not
  // from b at x = 10.
  EXPECT_EQ(brain->activeBlend()->from.Get()->name(), "b");
  EXPECT_NEAR(shown().x, before, 1e-3);  // no jump
  EXPECT_NEAR(shown().y, 0.f, 1e-3);
  Step(60);
  EXPECT_TRUE(Vec3::Equal(shown(), Vector3(0, 10, 0)));
}

TEST_F(Brain, DestroyedLiveCameraBlendsFromTheLastShot) {
  SetBlend(BlendStyle::Linear, 1.f);
  Shot("base", 10, {0, 0, 0});
  VirtualCamera* shot = Shot("shot", 20, {8, 0, 0});
  Step();
  Object::Destroy(shot->gameObject());
  Step();  // destroyed at the end of this frame
  // The shot still exists through the previous frame. In this one it is gone, and the blend starts
  // from the remembered x = 8 with an empty source, which gives 4 at half time.
  Step();
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_FALSE(brain->activeBlend()->from);
  Step(30);
  EXPECT_NEAR(shown().x, 4.f, 1e-3);
}

TEST_F(Brain, WithNoLiveCameraTheBrainLeavesItsCameraAlone) {
  SetBlend(BlendStyle::Cut, 0);
  VirtualCamera* only = Shot("only", 10, {3, 0, 0});
  Step();
  only->gameObject()->SetActive(false);
  // Position and lens are changed after the shot goes off, so a brain that kept writing its last
  // state would be caught within the five frames.
  brain->transform()->SetPosition({-7, 1, 2});
  camera->SetFieldOfView(35.f);
  Step(5);
  EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
  EXPECT_TRUE(Vec3::Equal(shown(), Vector3(-7, 1, 2)));
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 35.f);
  // Coming back after nothing was live is a cut.
  SetBlend(BlendStyle::Linear, 1.f);
  only->gameObject()->SetActive(true);
  Step();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(Vec3::Equal(shown(), Vector3(3, 0, 0)));
}

TEST_F(Brain, BlendEasesAtChosenPoints) {
  struct Case {
    BlendStyle style;
    float t, weight;
  };
  // EaseIn gives t squared (0.5 to 0.25) and HardIn t cubed (0.125); the Out styles mirror them.
  // EaseInOut at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. A t outside 0 to 1 is held to that
  // range, and Cut already has full weight at 0.1.
  const Case cases[] = {
      {BlendStyle::Linear, 0.25f, 0.25f},  {BlendStyle::EaseInOut, 0.5f, 0.5f},
      {BlendStyle::EaseInOut, 0.25f, 0.15625f}, {BlendStyle::EaseIn, 0.5f, 0.25f},
      {BlendStyle::EaseOut, 0.5f, 0.75f},  {BlendStyle::HardIn, 0.5f, 0.125f},
      {BlendStyle::HardOut, 0.5f, 0.875f}, {BlendStyle::Cut, 0.1f, 1.f},
      {BlendStyle::Linear, 1.5f, 1.f},     {BlendStyle::EaseIn, -1.f, 0.f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CameraBlendDefinition::Weight(c.style, c.t), c.weight, 1e-6) << static_cast<int>(c.style) << " at " << c.t;
}

TEST_F(Brain, MainCameraIsTheLiveOneTaggedMainCamera) {
  GameObject* other = Create("Other");
  other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  camera->gameObject()->SetActive(false);
  // With the tagged camera inactive the answer is null; the active but untagged one is no
  // fallback.
  EXPECT_EQ(Camera::main(), nullptr);
  other->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
}

}  // namespace

}  // namespace engine
