/*
 * Loads a small scene from text and drives the tween clips described in it, as game scripts would:
 * by clip id, through all clips of an object, by method name, or from a physics callback. The
 * scene gives clips their targets, eases and play settings, and the tests look the objects up by
 * name and read their height, position or yaw after a number of frames. The fixture loads the
 * scene afresh for each test, so one test's movement does not reach another. Most clips are set
 * not to play on their own, and one relies on the defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenClip.h"
#include "tests/support/SimWorld.h"

using engine::GameObject;
using engine::TweenClip;

namespace {

// A door with two clips: "DL" lifts it by 3 (relative), "Spin" turns it; both wait to be played.
const char* kDoorScene = R"({"objects": [
  {"id": "door", "name": "Door", "position": [0, 1, 0], "components": [
    {"type": "TweenClip", "fields": {"id": "DL", "kind": "LocalMove", "endValue": [0, 3, 0], "relative": true,
      "duration": 1, "ease": "Linear", "autoPlay": false, "autoKill": false}},
    {"type": "TweenClip", "fields": {"id": "Spin", "kind": "LocalRotate", "endValue": [0, 90, 0],
      "duration": 1, "ease": "Linear", "autoPlay": false, "autoKill": false}}]},
  {"id": "other", "name": "OtherDoor", "components": [
    {"type": "TweenClip", "fields": {"id": "DL", "kind": "LocalMove", "endValue": [0, 3, 0], "relative": true,
      "duration": 1, "ease": "Linear", "autoPlay": false, "autoKill": false}}]},
  {"id": "lever", "name": "Lever", "components": [
    {"type": "TweenClip", "fields": {"id": "Pull", "target": "handle", "kind": "LocalRotate",
      "endValue": [-60, 0, 0], "duration": 0.5, "ease": "InBack", "autoPlay": false}}],
   "children": [{"id": "handle", "name": "Handle"}]},
  {"id": "bridge", "name": "Bridge", "components": [
    {"type": "TweenClip", "fields": {"kind": "Move", "endValue": [0, 0, 4], "duration": 0.5, "ease": "Linear"}}]}
]})";

class TweenClipTest : public testing_support::SimWorld {
 protected:
  // Runs once the simulated world of the base class exists, since loading the scene needs it.
  TweenClipTest() { engine::SceneManager::LoadSceneFromText("Level", kDoorScene); }
  static GameObject* Find(const char* name) { return GameObject::Find(name); }
  // The name must exist in the scene, as the result of Find is used directly. The door carries two
  // clips, but it does not matter which one comes back: the ById calls reach the other clips of
  // the same object too.
  static TweenClip* ClipOn(const char* name) { return Find(name)->GetComponent<TweenClip>(); }
  static float Height(const char* name) { return Find(name)->transform()->position().y; }
  static float Yaw(const char* name) { return Find(name)->transform()->localEulerAngles().y; }
};

TEST_F(TweenClipTest, ClipsWaitUntilPlayedByIdAndPlayAllPlaysTheRest) {
  EXPECT_EQ(Errors(), 0);
  Step(10);
  EXPECT_FLOAT_EQ(Height("Door"), 1);
  ClipOn("Door")->PlayById("DL");
  Step(30);
  EXPECT_NEAR(Height("Door"), 2.5f, 1e-3);
  EXPECT_NEAR(Yaw("Door"), 0, 1e-3);
  EXPECT_FLOAT_EQ(Height("OtherDoor"), 0);  // same id on another object is left alone
  // Play continues a clip that is already under way: the lift goes on from 2.5 to 4 = 1 + 3, while
  // the spin begins now and reaches 45 of its 90 degrees.
  ClipOn("Door")->Play();                   // both clips of the door
  Step(30);
  EXPECT_NEAR(Height("Door"), 4, 1e-3);
  EXPECT_NEAR(Yaw("Door"), 45, 1e-2);
}

TEST_F(TweenClipTest, AutoPlayClipMovesFromTheStartAndDiesWhenDone) {
  Step(30);
  EXPECT_NEAR(Find("Bridge")->transform()->position().z, 4.f, 1e-3);
  TweenClip* clip = ClipOn("Bridge");
  EXPECT_FALSE(clip->tween().isActive());
  clip->Restart();  // auto-kill clips play once
  Step(10);
  // Had the restart worked, z would be near 1.33 after 10 of the clip's 30 frames.
  EXPECT_NEAR(Find("Bridge")->transform()->position().z, 4.f, 1e-3);
}

TEST_F(TweenClipTest, ClipAnimatesItsTargetWithTheEaseNamedInTheScene) {
  ClipOn("Lever")->Play();
  Step(6);  // 0.2 of the pull: an in-back ease first swings the other way
  // The pull ends at -60, so the backward swing of the ease shows as a positive angle.
  EXPECT_GT(engine::Mathf::DeltaAngle(0, Find("Handle")->transform()->localEulerAngles().x), 0.f);
  Step(24);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, Find("Handle")->transform()->localEulerAngles().x), -60.f, 0.05f);
  // The clip sits on the lever but names the child as its target, so the lever itself must not
  // turn.
  EXPECT_FLOAT_EQ(Find("Lever")->transform()->localEulerAngles().x, 0);
}

TEST_F(TweenClipTest, RewindRestartAndBackwards) {
  TweenClip* door = ClipOn("Door");
  door->PlayById("DL");
  Step(30);
  door->RewindById("DL");
  EXPECT_FLOAT_EQ(Height("Door"), 1);
  // Rewinding also stops the clip; without that it would be moving again within these frames.
  Step(10);
  EXPECT_FLOAT_EQ(Height("Door"), 1);
  door->RestartById("DL");
  Step(60);
  // The relative end is still 1 + 3 = 4 after the rewind; the restart does not add the offset a
  // second time.
  EXPECT_FLOAT_EQ(Height("Door"), 4);
  door->PlayBackwardsById("DL");
  Step(15);
  // 15 frames back at 3 units per second take 0.75 off the height of 4.
  EXPECT_NEAR(Height("Door"), 3.25f, 1e-3);
  door->PauseById("DL");
  Step(15);
  EXPECT_NEAR(Height("Door"), 3.25f, 1e-3);
}

// Steers a clip from FixedUpdate, as a push handle does: every physics step.
struct Steerer : engine::Script {
  TweenClip* clip = nullptr;
  int mode = 0;  // 1 forwards, -1 backwards, 0 pause
  int calls = 0;
  // Repeats the same command every step without looking at the clip's state. This works only
  // because a repeated play call neither restarts the clip nor speeds it up.
  void FixedUpdate() override {
    ++calls;
    if (mode > 0) clip->PlayForwardById("DL");
    else if (mode < 0) clip->PlayBackwardsById("DL");
    else clip->PauseById("DL");
  }
};

TEST_F(TweenClipTest, SteeringEveryPhysicsStepMovesAtTheClipsOwnSpeed) {
  auto* s = Find("Door")->AddComponent<Steerer>();
  s->clip = ClipOn("Door");
  const float tolerance = 0.11f;  // two frames: a change lands on the next physics step
  s->mode = 1;
  // Half a second at 3 units per second lifts the door from 1 to 2.5; the 0.25 s backwards below
  // then takes off 0.75. The door covers 0.05 per frame, so two frames are 0.1, just within the
  // tolerance.
  RunFor(0.5);
  EXPECT_NEAR(Height("Door"), 2.5f, tolerance);
  s->mode = -1;
  RunFor(0.25);
  EXPECT_NEAR(Height("Door"), 1.75f, tolerance);
  s->mode = 0;
  const float held = Height("Door");
  // The pause is sent from FixedUpdate, so a few frames must pass before the height is taken as
  // settled. Up to three frames of travel, 0.15, are allowed for.
  Step(3);
  const float paused = Height("Door");
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Height("Door"), paused);
  EXPECT_NEAR(held, paused, 3.f / 60 * 3);
  s->mode = -1;
  // Far longer than the way back needs: the door must stop at its start height although the
  // backwards command keeps coming.
  RunFor(2);
  EXPECT_FLOAT_EQ(Height("Door"), 1);
  s->mode = 1;
  RunFor(2);
  EXPECT_FLOAT_EQ(Height("Door"), 4);
  // The test runs for about 5.3 s in all, so the count shows that the steering went on throughout.
  EXPECT_GT(s->calls, 200);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TweenClipTest, ClipTweenCanBeAwaitedThroughItsHandleAndPlayedByName) {
  int completed = 0;
  // The tween exists before the clip is played, which is what allows a callback to be attached
  // this early.
  ClipOn("Door")->TweenById("Spin").OnComplete([&] { ++completed; });
  // An unknown id gives an empty handle rather than an error.
  EXPECT_FALSE(ClipOn("Door")->TweenById("Nothing").valid());
  EXPECT_TRUE(engine::TypeRegistry::Call(ClipOn("Door"), "PlayById", std::string("Spin")));
  Step(60);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(Yaw("Door"), 90, 1e-2);
}

TEST_F(TweenClipTest, DestroyedClipTakesItsTweenWithIt) {
  TweenClip* lever = ClipOn("Lever");
  // The handle is copied while the clip is alive, because the clip cannot be asked after its
  // object is destroyed.
  engine::Tween pull = lever->tween();
  lever->Play();
  Step(3);
  engine::Object::Destroy(Find("Lever"));
  Step(2);
  EXPECT_FALSE(pull.isActive());
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
