/*
 * Checks the animator's playback, transitions, events, root motion, IK, target matching, bones and
 * parameters against exact frame numbers. Most tests build an animator from controller JSON
 * through MakeAnimator, step the simulated world and compare the state or the recorder's calls
 * with hand-computed times. One step is one frame of 1/60 s, so a state of one second takes 60
 * steps. Table-driven tests destroy their object after each case, so an earlier animator does not
 * run beside the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/anim/AnimWorld.h"

using anim_test::AnimRecorder;
using engine::Animator;
using engine::AvatarIKGoal;
using engine::GameObject;
using engine::Vector3;

namespace {

// The shared controller. Idle is the default state, and its two transitions test Speed and Jump.
// Wave and Climb have no transitions in or out, so a test that plays one stays there until it asks
// for something else. Wave lasts two seconds, which makes one frame 1/120 of its normalized time.
// Changing a length, threshold or default here shifts the numbers expected in many tests below.
constexpr const char* kLocomotion = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "Grounded", "type": "Bool", "defaultBool": true}, {"name": "Mode", "type": "Int", "defaultInt": 2}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "tag": "Calm", "length": 1, "loop": true, "transitions": [
      {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
      {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]},
    {"name": "Run", "length": 0.5, "loop": true, "rootMotion": [0, 0, 2], "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.5}]}]},
    {"name": "Jump", "length": 1, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Wave", "length": 2},
    {"name": "Climb", "length": 1}]}]})";

class AnimatorTest : public anim_test::AnimWorld {};

// During a blend this is still the state being left; the one being entered comes from
// GetNextState.
std::string Current(const Animator* a, int layer = 0) { return a->GetCurrentState(layer).name; }

void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Fixes the order inside a frame: behaviours' Update, then the animator phase, then LateUpdate. A
// Play made in Update is therefore invisible to the caller but visible to LateUpdate of the same
// frame.
TEST_F(AnimatorTest, PlayTakesEffectAtTheNextAnimatorUpdate) {
  struct Requester : engine::Script {
    Animator* animator = nullptr;
    bool request = false;
    std::string seenInUpdate, seenInLateUpdate;
    void Update() override {
      if (!request) return;
      animator->Play("Wave");
      seenInUpdate = Current(animator);
    }
    void LateUpdate() override {
      if (request) seenInLateUpdate = Current(animator);
      // Cleared here and not in Update, so that both halves of the frame see the same request.
      request = false;
    }
  };
  Animator* a = MakeAnimator(kLocomotion);
  auto* req = a->gameObject()->AddComponent<Requester>();
  req->animator = a;
  Step();
  EXPECT_EQ(Current(a), "Idle");

  req->request = true;
  Step();
  EXPECT_EQ(req->seenInUpdate, "Idle");        // the request is pending inside the frame
  EXPECT_EQ(req->seenInLateUpdate, "Wave");    // and applied by that frame's animator phase

  a->Play(Animator::StringToHash("Jump"));
  EXPECT_EQ(Current(a), "Wave");
  // A step of zero seconds applies the pending request without moving time on; other tests use the
  // same trick.
  a->Update(0.0f);  // an explicit update applies it too
  EXPECT_EQ(Current(a), "Jump");
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Base Layer.Jump"));
}

// Wave is 120 frames long. After 60 frames a plain Play changes nothing, so the next frame gives
// 61/120. An explicit time of 0 does restart it, and the frame that applies it also advances it,
// giving 1/120. PlayInFixedTime takes seconds, so 1.0 of a two-second state is 0.5.
TEST_F(AnimatorTest, PlayOfTheStateAlreadyPlayingKeepsItsTimeUnlessATimeIsGiven) {
  Animator* a = MakeAnimator(kLocomotion);
  a->Play("Wave");
  Step(60);
  a->Play("Wave");
  Step();
  EXPECT_NEAR(a->GetCurrentState(0).normalizedTime, 61.0f / 120.0f, 1e-5f);
  a->Play("Wave", 0, 0.0f);
  Step();
  EXPECT_NEAR(a->GetCurrentState(0).normalizedTime, 1.0f / 120.0f, 1e-5f);
  a->PlayInFixedTime("Wave", 0, 1.0f);  // one second into a two-second state
  a->Update(0.0f);
  EXPECT_NEAR(a->GetCurrentState(0).normalizedTime, 0.5f, 1e-5f);
}

// The blend lasts 0.5 of Idle's one second, which is 30 frames. The first step both starts the
// blend and counts as its first frame, 28 more make 29, and the next one completes it. Wave has
// been running all along, so it ends up at 30/120 = 0.25.
TEST_F(AnimatorTest, CrossFadeBlendsFromTheCurrentStateForAFractionOfItsLength) {
  Animator* a = MakeAnimator(kLocomotion);
  Step();
  a->CrossFade("Wave", 0.5f);  // half of Idle's one second
  EXPECT_FALSE(a->IsInTransition(0));
  Step();
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_EQ(Current(a), "Idle");
  EXPECT_EQ(a->GetNextState(0).name, "Wave");
  Step(28);
  EXPECT_TRUE(a->IsInTransition(0));
  Step();
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_EQ(Current(a), "Wave");
  EXPECT_TRUE(a->GetNextState(0).name.empty());
  EXPECT_NEAR(a->GetCurrentState(0).normalizedTime, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
  Animator* a = MakeAnimator(kLocomotion);
  a->Play("Wave");
  Step();
  a->SetTrigger("Jump");
  Step(20);  // Wave has no transition testing it
  EXPECT_TRUE(a->GetBool("Jump"));
  EXPECT_EQ(Current(a), "Wave");

  // Idle is entered and its transitions are tested in the same update, so the waiting trigger
  // leads on to Jump within one step and is cleared on the way.
  a->Play("Idle");
  Step();
  EXPECT_EQ(Current(a), "Jump");
  EXPECT_FALSE(a->GetBool("Jump"));

  a->Play("Idle");
  a->SetTrigger("Jump");
  // The trigger is taken back before an update can see it, so Idle has nothing to leave on.
  a->ResetTrigger("Jump");
  Step(5);
  EXPECT_EQ(Current(a), "Idle");
}

TEST_F(AnimatorTest, TransitionsLeaveAtTheirExitTime) {
  struct Case {
    const char* name;
    bool loop;
    float exitTime;
    float duration;
    bool fixedDuration;
    int conditionFrame;  // the frame before which the condition is set; -1: no condition
    int leaveFrame;      // first frame in transition or in B
    int doneFrame;       // first frame in B with the transition done
  };
  // State A lasts 60 frames, so exit time 0.5 is frame 30 and 1.0 is frame 60. With the condition
  // coming at frame 45, the one-shot is already past its exit point and leaves at once, while the
  // loop has to wait for 1.5 cycles, frame 90. The blends add 15 frames for a fixed quarter second
  // and 30 for half of A's length.
  const Case cases[] = {
      {"one-shot at its end", false, 1.0f, 0.0f, true, -1, 60, 60},
      {"one-shot past its exit time leaves when the condition comes", false, 0.5f, 0.0f, true, 45, 45, 45},
      {"loop waits for the exit point of the next cycle", true, 0.5f, 0.0f, true, 45, 90, 90},
      {"loop with the condition ready leaves at the exit point", true, 0.5f, 0.0f, true, 10, 30, 30},
      {"blend of a quarter second", false, 1.0f, 0.25f, true, -1, 60, 75},
      {"blend of half the source length", false, 1.0f, 0.5f, false, -1, 60, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string conditions =
        c.conditionFrame >= 0 ? R"([{"parameter": "Go", "mode": "If"}])" : std::string("[]");
    // Without a condition the array is empty, and the exit time alone lets the transition go. Go
    // is a Bool and not a Trigger, so once set it stays set until the exit point comes.
    std::string text = std::string(R"({"parameters": [{"name": "Go", "type": "Bool"}], "layers": [{"states": [
        {"name": "A", "length": 1, "loop": )") +
                       (c.loop ? "true" : "false") + R"(, "transitions": [{"to": "B", "hasExitTime": true, "exitTime": )" +
                       std::to_string(c.exitTime) + R"(, "duration": )" + std::to_string(c.duration) +
                       R"(, "fixedDuration": )" + (c.fixedDuration ? "true" : "false") + R"(, "conditions": )" +
                       conditions + R"(}]}, {"name": "B", "length": 1, "loop": true}]}]})";
    Animator* a = MakeAnimator(text);
    long long start = engine::Time::frameCount();
    int leave = -1, done = -1;
    // The limit of 200 frames ends a case whose transition never happens; `leave` or `done` then
    // stays at -1 and fails the comparison below.
    for (int f = 1; f <= 200 && done < 0; ++f) {
      if (f == c.conditionFrame) a->SetBool("Go", true);
      Step();
      bool inB = Current(a) == "B";
      // A transition of zero duration is never seen in progress, so arriving in B also counts as
      // leaving A.
      if (leave < 0 && (a->IsInTransition(0) || inB)) leave = f;
      if (done < 0 && inB && !a->IsInTransition(0)) done = f;
    }
    EXPECT_EQ(leave, c.leaveFrame);
    EXPECT_EQ(done, c.doneFrame);
    EXPECT_EQ(engine::Time::frameCount() - start, c.doneFrame);
    engine::Object::DestroyImmediate(a->gameObject());
  }
}

TEST_F(AnimatorTest, EventsFireWhenNormalizedTimeReachesThem) {
  struct Case {
    const char* name;
    bool loop;
    float speed;
    float at;
    std::vector<long long> frames;  // counted from the frame the state was entered in (1)
  };
  // At double speed a cycle takes 30 frames and a quarter of it 7.5, so the event fires on the
  // first frame at or past that point: 8, then 37.5 gives 38, and so on up to 128. The run of 150
  // frames ends before the next one at 158. An event at time 0 fires on the first frame, since
  // entering the state already reaches it, and again at each wrap of a loop, frames 60 and 120.
  const Case cases[] = {
      {"start of a one-shot", false, 1, 0.0f, {1}},
      {"middle", false, 1, 0.5f, {30}},
      {"end of a one-shot, once", false, 1, 1.0f, {60}},
      {"start of a loop, every cycle", true, 1, 0.0f, {1, 60, 120}},
      {"end of a loop, every cycle", true, 1, 1.0f, {60, 120}},
      {"a quarter of a loop at double speed", true, 2, 0.25f, {8, 38, 68, 98, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = std::string(R"({"layers": [{"states": [{"name": "Idle"}, {"name": "S", "length": 1, "loop": )") +
                       (c.loop ? "true" : "false") + R"(, "speed": )" + std::to_string(c.speed) +
                       R"(, "events": [{"time": )" + std::to_string(c.at) + R"(, "function": "Hit"}]}]}]})";
    Animator* a = MakeAnimator(text);
    a->Play("S");
    // Play only leaves a request, so S is entered in the next step, and subtracting this count
    // makes that frame number 1.
    long long entry = engine::Time::frameCount();
    Step(150);
    std::vector<long long> frames;
    for (long long f : recorder->FramesOf("Hit")) frames.push_back(f - entry);
    EXPECT_EQ(frames, c.frames);
    engine::Object::DestroyImmediate(a->gameObject());
  }
}

TEST_F(AnimatorTest, EventsPassTheirArgumentToEveryReceiverAndOrderAtACycleBoundary) {
  Animator* a = MakeAnimator(R"({"layers": [{"states": [{"name": "Walk", "length": 1, "loop": true, "events": [
      {"time": 0, "function": "Begin"}, {"time": 1, "function": "End"},
      {"time": 0.25, "function": "Step", "stringParameter": "left"},
      {"time": 0.75, "function": "Count", "intParameter": 3},
      {"time": 0.5, "function": "Vanished"}]}]}]})");
  // Two recorders on one object show that an event goes to every component with the method, not to
  // the first one found.
  auto* second = a->gameObject()->AddComponent<AnimRecorder>();
  Step(60);
  std::vector<std::string> events;
  // The recorder also notes the animator-move message of each frame, which would bury the events.
  for (auto& c : recorder->calls)
    if (c.what != "Move") events.push_back(c.what);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Step:left", "Count:3", "End", "Begin"}));
  EXPECT_EQ(second->FramesOf("Step:left").size(), 1u);
  // The event ending a cycle comes before the one starting the next, in the same frame.
  EXPECT_EQ(recorder->FramesOf("End"), (std::vector<long long>{60}));
  EXPECT_EQ(recorder->FramesOf("Begin").back(), 60);
  // Vanished sits at 0.5 and is passed at frames 30 and 90, so this second cycle gives the warning
  // its chance to repeat.
  Step(60);
  const std::string missing = "Animator 'Actor': animation event 'Vanished' of state 'Walk' has no receiver";
  EXPECT_EQ(engine::Log::Count(missing), 1);  // reported once, though it passed twice
}

TEST_F(AnimatorTest, AnimatorMoveReachesLiveBehavioursOncePerFrameAndRootMotionMovesWhenApplied) {
  Animator* a = MakeAnimator(kLocomotion);
  auto* off = a->gameObject()->AddComponent<AnimRecorder>();
  off->SetEnabled(false);
  Step(10);
  EXPECT_EQ(recorder->FramesOf("Move"), (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(off->calls.empty());
  EXPECT_TRUE(recorder->FramesOf("IK0").empty());  // no layer asks for an IK pass

  struct Case {
    bool apply;
    Vector3 expectedPosition;
  };
  // Run would leave for Idle below 0.5, and Speed defaults to 0.
  a->SetFloat("Speed", 1.0f);  // keeps Run from going back to Idle
  // Run moves 2 units a second along its own forward axis, which is 2/60 a frame and 1 after 30
  // frames. With root motion switched off the object stays put, yet deltaPosition and velocity
  // still report the movement, so a script can apply it itself.
  for (Case c : {Case{true, Vector3(1, 0, 0)}, Case{false, Vector3(0, 0, 0)}}) {
    SCOPED_TRACE(c.apply);
    a->transform()->SetPosition(Vector3(0.0f));
    a->transform()->SetRotation(engine::Quat::Euler(0, 90, 0));  // forward is +x
    a->SetApplyRootMotion(c.apply);
    a->Play("Run", 0, 0.0f);
    Step(30);  // 2 m/s for half a second
    ExpectNear(a->transform()->position(), c.expectedPosition);
    ExpectNear(a->deltaPosition(), Vector3(2.0f / 60.0f, 0, 0));
    ExpectNear(a->velocity(), Vector3(2, 0, 0), 1e-3f);
  }
}

// Only the second layer asks for an IK pass, so the hook must see index 1 and nothing else, after
// the animator-move message. Goals last for a single frame: in the second step the hook finds the
// weight back at 0, although the first one set it to 1.
TEST_F(AnimatorTest, IKPassRunsPerIKLayerAfterAnimatorMoveWithGoalsResetEachFrame) {
  Animator* a = MakeAnimator(R"({"layers": [
      {"name": "Base Layer", "states": [{"name": "Idle", "loop": true}]},
      {"name": "Arms", "ikPass": true, "states": [{"name": "Hold", "loop": true}]}]})");
  GameObject* hand = Create("LeftHand", a->transform());
  hand->transform()->SetLocalPosition(Vector3(0.3f, 1.2f, 0.0f));
  // The hand is a child at (0.3, 1.2, 0), so moving the root to x = 5 puts the bone at (5.3, 1.2,
  // 0) in world space. That is where the goal falls back to once nobody sets it.
  a->transform()->SetPosition(Vector3(5, 0, 0));
  const Vector3 target(6, 1, 1);
  bool setGoal = true;
  recorder->onIK = [&](int layer) {
    EXPECT_EQ(layer, 1);
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    if (!setGoal) return;
    a->SetIKPosition(AvatarIKGoal::LeftHand, target);
    a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
    a->SetLookAtPosition(target);
    a->SetLookAtWeight(0.7f);
  };
  Step();
  EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"Move", "IK1"}));
  EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
  ExpectNear(a->GetIKPosition(AvatarIKGoal::LeftHand), target);
  EXPECT_FLOAT_EQ(a->lookAtWeight(), 0.7f);

  setGoal = false;
  Step();
  EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
  ExpectNear(a->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(5.3f, 1.2f, 0.0f));  // back on the bone
  EXPECT_EQ(a->lookAtWeight(), 0.0f);
  EXPECT_EQ(recorder->FramesOf("IK1").size(), 2u);
}

// Climb lasts 60 frames, so the window from 0.25 to 0.75 runs from frame 15 to frame 45. The hand
// keeps its place until the window opens, is half way at frame 30 and arrives at frame 45. With
// the height-only mask just y changes, from 1 through 1.5 to 2, while x and z keep their starting
// values.
TEST_F(AnimatorTest, TargetMatchingBringsTheTargetThereAcrossTheWindow) {
  struct Case {
    const char* name;
    engine::TargetMatchMask mask;
    Vector3 handAtEnd;
  };
  const Vector3 goal(10, 2, 5);
  const Case cases[] = {
      {"all axes", {Vector3(1, 1, 1), 0.0f}, goal},
      {"height only", {Vector3(0, 1, 0), 0.0f}, Vector3(0.5f, 2.0f, 0.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animator* a = MakeAnimator(kLocomotion);
    engine::Transform* hand = Create("LeftHand", a->transform())->transform();
    hand->SetLocalPosition(Vector3(0.5f, 1.0f, 0.0f));
    a->Play("Climb");
    Step();  // Climb at 1/60
    a->MatchTarget(goal, engine::Quat::Identity, engine::AvatarTarget::LeftHand, c.mask, 0.25f, 0.75f);
    EXPECT_TRUE(a->isMatchingTarget());
    // A match is already pending, so this second request must be ignored; if it took over, the
    // hand would head for x = -50 instead.
    a->MatchTarget(Vector3(-50, 0, 0), engine::Quat::Identity, engine::AvatarTarget::LeftHand, c.mask, 0.0f, 1.0f);
    Step(14);  // 15/60: the window opens
    ExpectNear(hand->position(), Vector3(0.5f, 1.0f, 0.0f));
    Step(15);  // 30/60: half way through the window
    ExpectNear(hand->position(), (Vector3(0.5f, 1.0f, 0.0f) + c.handAtEnd) * 0.5f);
    Step(15);  // 45/60: the end of the window
    ExpectNear(hand->position(), c.handAtEnd);
    EXPECT_FALSE(a->isMatchingTarget());
    // The state plays on after the window, and the hand has to stay where the match left it.
    Step(10);
    ExpectNear(hand->position(), c.handAtEnd);
    engine::Object::DestroyImmediate(a->gameObject());
  }
}

TEST_F(AnimatorTest, LeavingTheStateEndsAMatchWhereItIs) {
  Animator* a = MakeAnimator(kLocomotion);
  a->Play("Climb");
  Step();
  // The empty braces leave the mask at its defaults, which are expected to match the position.
  a->MatchTarget(Vector3(0, 0, 6), engine::Quat::Identity, engine::AvatarTarget::Root, {}, 0.0f, 1.0f);
  Step(29);  // half way
  // The match was requested one frame into the state, so the root need not be exactly at 3. The
  // tolerance of 0.11 covers about one frame of travel, 6/60 = 0.1.
  ExpectNear(a->transform()->position(), Vector3(0, 0, 3), 0.11f);
  Vector3 there = a->transform()->position();
  a->Play("Wave");
  // Half a second in Wave would carry the root well past this point if the match were still
  // running.
  Step(30);
  EXPECT_FALSE(a->isMatchingTarget());
  ExpectNear(a->transform()->position(), there);
}

// Bones are searched by name at any depth below the animator, as LeftHand is under Spine. An entry
// in the bone map wins over a child of that name: RightHand resolves to GripR although a RightHand
// object exists. The map's paths start below the animator's own object.
TEST_F(AnimatorTest, BonesResolveToNamedChildrenOrTheBoneMap) {
  engine::SceneManager::LoadSceneFromText("Rig", R"({"objects": [{"id": "hero", "name": "Hero",
      "components": [{"type": "Animator", "fields": {"bones": {"RightHand": "Rig/GripR"}}}],
      "children": [{"name": "Rig", "children": [
        {"name": "Hips", "children": [{"name": "Spine", "children": [{"name": "LeftHand"}]}]},
        {"name": "GripR"}, {"name": "RightHand"}]}]}]})");
  GameObject* hero = GameObject::Find("Hero");
  ASSERT_NE(hero, nullptr);
  auto* a = hero->GetComponent<Animator>();
  struct Case {
    engine::HumanBodyBones bone;
    const char* path;  // empty: none
  };
  const Case cases[] = {{engine::HumanBodyBones::LeftHand, "Hero/Rig/Hips/Spine/LeftHand"},
                        {engine::HumanBodyBones::Hips, "Hero/Rig/Hips"},
                        {engine::HumanBodyBones::RightHand, "Hero/Rig/GripR"},
                        {engine::HumanBodyBones::Head, ""}};
  for (const Case& c : cases) {
    engine::Transform* t = a->GetBoneTransform(c.bone);
    EXPECT_EQ(t ? t->Path() : std::string(), c.path) << engine::HumanBoneName(c.bone);
  }
  // The failed lookup of Head above is remembered, so a child added later stays unknown until
  // Rebind.
  Create("Head", hero->transform());
  EXPECT_EQ(a->GetBoneTransform(engine::HumanBodyBones::Head), nullptr);  // looked up once until a rebind
  a->Rebind();
  ASSERT_NE(a->GetBoneTransform(engine::HumanBodyBones::Head), nullptr);
}

// A wrong name or type must not change anything: three writes to Ghost give a single warning, and
// writing an integer to the Float Speed leaves it at 0.
TEST_F(AnimatorTest, ParametersHaveDefaultsTypesAndOneWarningPerBadName) {
  Animator* a = MakeAnimator(kLocomotion);
  EXPECT_TRUE(a->GetBool("Grounded"));
  EXPECT_EQ(a->GetInteger("Mode"), 2);
  EXPECT_TRUE(a->HasParameter("Speed"));
  EXPECT_TRUE(a->HasParameter("Jump", engine::AnimatorParameterType::Trigger));
  EXPECT_FALSE(a->HasParameter("Jump", engine::AnimatorParameterType::Bool));
  EXPECT_FALSE(a->HasParameter("limitMovement"));
  EXPECT_EQ(a->parameterCount(), 4);

  for (int i = 0; i < 3; ++i) a->SetBool("Ghost", true);
  a->SetInteger("Speed", 4);
  EXPECT_EQ(engine::Log::Count("Animator 'Actor': parameter 'Ghost' does not exist"), 1);
  EXPECT_TRUE(Logged("Animator 'Actor': parameter 'Speed' is a Float, not a Int"));
  EXPECT_EQ(a->GetFloat("Speed"), 0.0f);

  // Damped: eases towards the target over about the damping time, never past it.
  float dt = 1.0f / 60.0f, last = 0.0f;
  // Each damped call moves the value by itself, without a world step. The 60 calls add up to one
  // second, ten times the damping time, by which point the value must be above 0.99. The curve is
  // left open except that it may neither fall nor overshoot.
  for (int i = 0; i < 60; ++i) {
    a->SetFloat("Speed", 1.0f, 0.1f, dt);
    float v = a->GetFloat("Speed");
    EXPECT_GE(v, last);
    EXPECT_LE(v, 1.0f);
    last = v;
  }
  EXPECT_GT(last, 0.99f);
  // Without damping arguments the value jumps at once, even downwards.
  a->SetFloat("Speed", 0.2f);
  EXPECT_EQ(a->GetFloat("Speed"), 0.2f);
}

// Switching the object off and on returns state and parameters to the controller's defaults unless
// the animator is told to keep them. The checks follow SetActive directly, with no step between,
// so the reset cannot wait for the next update.
TEST_F(AnimatorTest, SwitchingOffResetsToDefaultsUnlessKeptAndSpeedScalesTime) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    Animator* a = MakeAnimator(kLocomotion);
    a->SetKeepAnimatorStateOnDisable(keep);
    a->SetInteger("Mode", 7);
    a->Play("Wave");
    Step(3);
    a->gameObject()->SetActive(false);
    Step(3);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Current(a), keep ? "Wave" : "Idle");
    EXPECT_EQ(a->GetInteger("Mode"), keep ? 7 : 2);
    engine::Object::DestroyImmediate(a->gameObject());
  }
  Animator* a = MakeAnimator(kLocomotion);
  a->Play("Wave");
  a->SetSpeed(0.0f);
  Step(30);
  EXPECT_EQ(a->GetCurrentState(0).normalizedTime, 0.0f);
  // Thirty frames at double speed are one second of the two-second Wave, so it stands at 0.5. With
  // the time scale at 0 it holds there, and unscaled time then adds another 0.5.
  a->SetSpeed(2.0f);
  Step(30);
  EXPECT_NEAR(a->GetCurrentState(0).normalizedTime, 0.5f, 1e-5f);
  engine::Time::SetTimeScale(0.0f);
  Step(30);  // scaled time stands still, unless the animator runs on unscaled time
  EXPECT_NEAR(a->GetCurrentState(0).normalizedTime, 0.5f, 1e-5f);
  a->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  Step(30);
  EXPECT_NEAR(a->GetCurrentState(0).normalizedTime, 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, SceneAnimatorLoadsItsControllerFromContentAndCallsSceneMethods) {
  engine::SceneManager::LoadSceneFromText("Plates", R"({"objects": [{"name": "Plate",
      "components": [{"type": "Animator", "fields": {"controller": "Plate"}}, {"type": "AnimRecorder"}]}]})");
  auto* a = GameObject::Find("Plate")->GetComponent<Animator>();
  // This recorder comes from the scene text. The fixture's `recorder` is set only by MakeAnimator
  // and stays null in this test.
  auto* rec = a->GetComponent<AnimRecorder>();
  Step();
  EXPECT_TRUE(a->GetCurrentState(0).IsTag("Up"));
  a->SetTrigger("play");
  Step(31);  // into "Pressed", whose event sits at its middle
  EXPECT_EQ(Current(a), "Pressed");
  EXPECT_EQ(rec->FramesOf("Hit").size(), 1u);
  // Rebind drops the current state, and the zero-length update enters the default one without
  // advancing it.
  a->Rebind();
  a->Update(0.0f);
  EXPECT_EQ(Current(a), "Raised");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AnimatorTest, BadControllersAreReportedAndNeverBreakTheAnimator) {
  struct Case {
    const char* text;
    const char* error;
    bool usable;
  };
  // The first text is cut off before its closing brackets and the second has no layers, so neither
  // gives a controller. In the others only a detail is wrong: it is reported and ignored, the
  // controller still loads, and A must keep playing for 90 frames. An unknown default state falls
  // back to A, whose length of 0 must not upset the update either.
  const Case cases[] = {
      {R"({"layers": [{"states": [{"name": "A"}]})", "Animator controller 'Bad'", false},
      {R"({"parameters": []})", "has no usable layer", false},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "Nowhere", "hasExitTime": true}]}]}]})",
       "transition from 'A' to unknown state 'Nowhere'", true},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [
          {"parameter": "Ghost", "mode": "If"}]}]}]}]})",
       "uses unknown parameter 'Ghost'", true},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}, {"name": "B"}]}]})",
       "has neither conditions nor an exit time", true},
      {R"({"layers": [{"defaultState": "Z", "states": [{"name": "A", "length": 0}]}]})", "default state 'Z' not found",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clearing the log for each case keeps a message from an earlier one from satisfying the
    // check.
    engine::Log::ClearCapture();
    auto controller = engine::AnimatorController::FromText(c.text, "Bad");
    EXPECT_TRUE(LoggedPart(c.error));
    EXPECT_EQ(controller != nullptr, c.usable);
    if (!controller) continue;
    Animator* a = MakeAnimator(c.text);
    Step(90);
    EXPECT_EQ(Current(a), "A");
    engine::Object::DestroyImmediate(a->gameObject());
  }

  engine::Log::ClearCapture();
  // An animator without a controller still accepts calls and answers with zero or an empty name.
  // The three steps show that the missing file is reported once and not every frame.
  Animator* missing = Create("Lost")->AddComponent<Animator>();
  missing->SetController("NoSuchController");
  Step(3);
  missing->Play("Idle");
  EXPECT_EQ(missing->GetFloat("Speed"), 0.0f);
  EXPECT_EQ(Current(missing), "");
  EXPECT_EQ(engine::Log::Count("Animator controller 'NoSuchController' not found (animators/NoSuchController.json)"), 1);

  Animator* a = MakeAnimator(kLocomotion);
  a->Play("Nope");
  a->Play("Nope");
  Step();
  EXPECT_EQ(Current(a), "Idle");
  EXPECT_EQ(engine::Log::Count("Animator 'Actor': state 'Nope' could not be found"), 1);
}

}  // namespace
