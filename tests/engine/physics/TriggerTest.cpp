/*
 * These tests check when trigger colliders send enter, stay and exit messages, to which objects
 * and in what order. Each test places colliders, attaches named probes that write to a shared
 * journal, advances physics with Steps, and compares the journal with the exact lines it expects.
 * Since lines pile up from step to step, the tests clear the journal wherever a later check should
 * see new messages alone. Three parameterized suites run one scenario over a table of pairings,
 * ways to switch a collider off, or ways to carry one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/ProjectSettings.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
using physics_test::Journal;
using physics_test::Lines;
using Strings = std::vector<std::string>;

namespace {

// The volume is built before the ball, and the expected journals list the volume's line before the
// ball's. Tests that need another layout skip SetUpPair and declare their own local volume.
class Triggers : public physics_test::PhysicsFixture {
 protected:
  // A static trigger volume at the origin and a kinematic ball far away, both with probes.
  void SetUpPair() {
    volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    Probe(volume, "volume");
    ball = Ball("Ball", {10, 0, 0});
    Body(ball);
    Probe(ball, "ball");
  }
  BoxCollider* volume = nullptr;
  SphereCollider* ball = nullptr;
};

TEST_F(Triggers, EnterThenStayEachStepThenExitOnBothObjects) {
  SetUpPair();
  Steps();
  EXPECT_TRUE(Journal().empty());
  testing_support::MoveInto(ball->gameObject(), volume);
  Steps();
  EXPECT_EQ(Journal(), (Strings{"volume.TriggerEnter(Ball)", "ball.TriggerEnter(Volume)"}));
  Journal().clear();
  // Two steps give four lines, because each step sends one stay to each side.
  Steps(2);
  EXPECT_EQ(Journal(), (Strings{"volume.TriggerStay(Ball)", "ball.TriggerStay(Volume)", "volume.TriggerStay(Ball)",
                                "ball.TriggerStay(Volume)"}));
  Journal().clear();
  ball->transform()->SetPosition({10, 0, 0});
  Steps();
  EXPECT_EQ(Journal(), (Strings{"volume.TriggerExit(Ball)", "ball.TriggerExit(Volume)"}));
  Journal().clear();
  // An extra step after the exit shows that it is sent once and that no stay follows it.
  Steps();
  EXPECT_TRUE(Journal().empty());
}

// Rule: a pair sets off messages when one side is a trigger and one side has a rigid body.
struct PairCase {
  const char* name;
  bool otherTrigger;
  int otherBody;  // 0 none, 1 kinematic, 2 dynamic
  bool volumeOnBody;
  bool messages;
};

// The other object gets no probe here, so a recorded line can come only from the volume's probe.
class TriggerPairs : public physics_test::PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairs, NeedATriggerAndABody) {
  const PairCase& c = GetParam();
  auto* volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
  if (c.volumeOnBody) Body(volume);
  Probe(volume, "volume");
  // With radius 0.5 and centre x = 0.5 the ball spans 0 to 1, inside the volume's -1 to 1. The
  // pair overlaps from the start, so the first step alone decides whether a message comes.
  auto* other = Ball("Other", {0.5f, 0, 0}, 0.5f, c.otherTrigger);
  if (c.otherBody) Body(other, c.otherBody == 1);
  Steps();
  EXPECT_EQ(!Lines("TriggerEnter").empty(), c.messages) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPairs,
    ::testing::Values(PairCase{"static solid in a static trigger", false, 0, false, false},
                      PairCase{"static trigger in a static trigger", true, 0, false, false},
                      PairCase{"kinematic solid", false, 1, false, true},
                      PairCase{"dynamic solid", false, 2, false, true},
                      PairCase{"kinematic trigger", true, 1, false, true},
                      PairCase{"static solid in a trigger on a body", false, 0, true, true}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "kinematic
      // solid" becomes "kinematic_solid". The cast to unsigned char matters because isalnum is
      // undefined for negative char values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Switching either collider off ends the pair silently; switching back on while overlapping
// enters again at the next step (not at once).
struct OffCase {
  const char* name;
  // An empty "on" marks a case that cannot be undone, such as a destroyed object; the test then
  // ends after the silence checks.
  std::function<void(BoxCollider* volume, SphereCollider* ball)> off, on;
  bool deferred = false;  // takes effect at the end of the frame, after that frame's step
};

class SwitchingOff : public Triggers, public ::testing::WithParamInterface<OffCase> {};

TEST_P(SwitchingOff, SendsNoExitAndReentersNextStep) {
  SetUpPair();
  testing_support::MoveInto(ball->gameObject(), volume);
  Steps();
  Journal().clear();
  GetParam().off(volume, ball);
  Steps();
  // An object destroyed at the end of the frame still takes part in the step just run and may log
  // a stay there. Clearing the journal leaves only the next step to judge. The other cases take
  // effect at once, so both steps must stay silent.
  if (GetParam().deferred) Journal().clear();
  Steps();
  EXPECT_TRUE(Lines("TriggerExit").empty());
  EXPECT_TRUE(Lines("TriggerStay").empty());
  if (!GetParam().on) return;
  GetParam().on(volume, ball);
  // Nothing has stepped since the switch, so a line here would mean that the call itself sent the
  // message.
  EXPECT_TRUE(Lines("TriggerEnter").empty());
  Steps();
  EXPECT_EQ(Lines("TriggerEnter"), (Strings{"volume.TriggerEnter(Ball)", "ball.TriggerEnter(Volume)"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchingOff,
    ::testing::Values(
        OffCase{"DisableBallCollider", [](auto*, auto* b) { b->SetEnabled(false); },
                [](auto*, auto* b) { b->SetEnabled(true); }},
        OffCase{"DisableVolume", [](auto* v, auto*) { v->SetEnabled(false); }, [](auto* v, auto*) { v->SetEnabled(true); }},
        OffCase{"DeactivateBall", [](auto*, auto* b) { b->gameObject()->SetActive(false); },
                [](auto*, auto* b) { b->gameObject()->SetActive(true); }},
        OffCase{"DeactivateVolume", [](auto* v, auto*) { v->gameObject()->SetActive(false); },
                [](auto* v, auto*) { v->gameObject()->SetActive(true); }},
        OffCase{"DestroyBall", [](auto*, auto* b) { Object::Destroy(b->gameObject()); }, nullptr, true},
        OffCase{"DestroyVolumeCollider", [](auto* v, auto*) { Object::DestroyImmediate(v); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, LosingTheBodyEndsThePairSilentlyAndABodyBackEntersAgain) {
  SetUpPair();
  testing_support::MoveInto(ball->gameObject(), volume);
  Steps();
  Journal().clear();
  // The ball's collider stays inside the volume, but with the body gone neither side has one and
  // the pair no longer qualifies. The immediate form removes the body before the next step rather
  // than at the end of the frame.
  Object::DestroyImmediate(ball->GetComponent<Rigidbody>());
  Steps(2);
  EXPECT_TRUE(Journal().empty());
  Body(ball);
  Steps();
  EXPECT_EQ(Lines("TriggerEnter"), (Strings{"volume.TriggerEnter(Ball)", "ball.TriggerEnter(Volume)"}));
}

// Three objects hear the contact: the volume, the foot that owns the touching collider, and the
// carrier that owns the body above it. The sibling has neither a collider nor the body, so it must
// stay silent although it moves along too.
TEST_F(Triggers, ReachTheColliderObjectAndItsBodyObjectIncludingSwitchedOffBehaviours) {
  auto* volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
  Probe(volume, "volume");
  GameObject* carrier = At("Carrier", {10, 0, 0});
  carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Probe(carrier->transform(), "carrier");
  auto* foot = Ball("Foot", {10, -1, 0}, 0.3f, false, carrier->transform());
  // A disabled probe is still expected to receive the message, so delivery must not depend on the
  // behaviour being enabled.
  Probe(foot, "foot")->SetEnabled(false);
  GameObject* sibling = At("Sibling", {10, -1, 0}, carrier->transform());
  Probe(sibling->transform(), "sibling");
  // The foot hangs one unit below the carrier, so moving the carrier to y = 1 puts the foot at the
  // origin, inside the volume.
  carrier->transform()->SetPosition({0, 1, 0});
  Steps();
  EXPECT_EQ(Journal(), (Strings{"volume.TriggerEnter(Foot)", "foot.TriggerEnter(Volume)", "carrier.TriggerEnter(Volume)"}));
}

// A block without a body of its own, carried under a moving body, still sets off triggers.
struct CarryCase {
  const char* name;
  bool kinematic;
  bool blockIsTrigger;
};

class Carrying : public physics_test::PhysicsFixture, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(Carrying, ABlockUnderAMovingBodySetsOffTriggers) {
  auto* volume = Box("Container", {0, 0, 0}, {2, 2, 2}, true);
  Probe(volume, "container");
  GameObject* character = At("Character", {-6, 0, 0});
  Body(character->AddComponent<CapsuleCollider>(), GetParam().kinematic);
  Probe(character->transform(), "character");
  GameObject* hand = At("Hand", {-5, 0, 0}, character->transform());
  auto* block = Box("Block", {-5, 0, 0}, {0.4f, 0.4f, 0.4f}, GetParam().blockIsTrigger, hand->transform());
  Probe(block, "block");
  auto* rb = character->GetComponent<Rigidbody>();
  bool entered = false;
  // The block starts at x = -5 and touches the volume near x = -1.2, about 38 moves of 0.1 away.
  // The limit of 100 ends the loop if the message never comes.
  for (int i = 0; i < 100 && !entered; ++i) {
    Vector3 next = character->transform()->position() + Vector3(0.1f, 0, 0);
    // A kinematic body is moved by target position. A dynamic one gets its velocity again before
    // each step, so speed lost or gained during a step does not add up.
    if (GetParam().kinematic) rb->MovePosition(next);
    else rb->SetVelocity({5, 0, 0});
    Steps();
    entered = !Lines("container.TriggerEnter(Block)").empty();
  }
  ASSERT_TRUE(entered);
  EXPECT_EQ(Lines("TriggerEnter(Container)"), (Strings{"block.TriggerEnter(Container)", "character.TriggerEnter(Container)"}));
  // The volume's face is at x = -1 and the block reaches 0.2 from its centre, so contact begins at
  // -1.2. The bound of -1.3 leaves 0.1 of slack and fails if the enter comes too early.
  EXPECT_GT(block->transform()->position().x, -1.3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Carrying,
                         ::testing::Values(CarryCase{"Kinematic", true, false}, CarryCase{"Dynamic", false, false},
                                           CarryCase{"DynamicCarryingATrigger", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, LayersThatDoNotCollideSendNothing) {
  // The layer names must be loaded before NameToLayer looks them up below.
  ProjectSettings::LoadFromText(R"({"layers": {"8": "Player", "9": "Water"}, "ignoreCollisions": [["Player", "Water"]]})");
  SetUpPair();
  volume->gameObject()->SetLayer(LayerMask::NameToLayer("Water"));
  ball->gameObject()->SetLayer(LayerMask::NameToLayer("Player"));
  testing_support::MoveInto(ball->gameObject(), volume);
  Steps();
  EXPECT_TRUE(Journal().empty());
  // Layer 0 is not in the ignored pair, so the ball, which is already inside, enters at the next
  // step without moving.
  ball->gameObject()->SetLayer(0);
  Steps();
  EXPECT_EQ(Lines("TriggerEnter").size(), 2u);
  Journal().clear();
  // Going back to an ignored layer while overlapping does send an exit, unlike switching a
  // collider off.
  ball->gameObject()->SetLayer(LayerMask::NameToLayer("Player"));
  Steps();
  EXPECT_EQ(Lines("TriggerExit"), (Strings{"volume.TriggerExit(Ball)", "ball.TriggerExit(Volume)"}));
}

TEST_F(Triggers, ComeInInstanceIdOrderWhateverTheOrderTheyJoined) {
  auto* volume = Box("Volume", {0, 0, 0}, {4, 4, 4}, true);
  std::vector<SphereCollider*> balls;
  for (const char* n : {"A", "B", "C"}) {
    balls.push_back(Ball(n, {0, 0, 0}));
    balls.back()->SetEnabled(false);
    Body(balls.back());
  }
  Probe(volume, "volume");
  // The balls were created as A, B, C but are enabled as C, B, A, so sorting by join order would
  // fail the check below. The index is signed because the loop ends when it drops below zero.
  for (int i = 2; i >= 0; --i) balls[static_cast<size_t>(i)]->SetEnabled(true);
  Steps();
  EXPECT_EQ(Lines("volume."),
            (Strings{"volume.TriggerEnter(A)", "volume.TriggerEnter(B)", "volume.TriggerEnter(C)"}));
}

TEST_F(Triggers, AThrowingReceiverIsLoggedAndTheOthersStillHear) {
  SetUpPair();
  // This is set before the second probe is added, so the thrower is the one named "ball". Its
  // journal line is still expected below, next to that of the probe after it.
  ball->GetComponent<physics_test::PhysicsProbe>()->throwOnEnter = true;
  Probe(ball, "second");
  testing_support::MoveInto(ball->gameObject(), volume);
  Steps();
  EXPECT_TRUE(Logged("Exception in PhysicsProbe.OnTriggerEnter on 'Ball': probe failed"));
  EXPECT_EQ(Lines("TriggerEnter(Volume)"), (Strings{"ball.TriggerEnter(Volume)", "second.TriggerEnter(Volume)"}));
}

TEST_F(Triggers, AReceiverSwitchingAColliderOffStopsTheRestOfThatPair) {
  struct Closer : Script {
    Collider* target = nullptr;
    void OnTriggerEnter(Collider*) override { target->SetEnabled(false); }
  };
  SetUpPair();
  // The volume's probe was added first and is expected to hear the enter before Closer disables
  // the collider. The ball's message from the same step is then dropped, and the second step shows
  // that no stay follows.
  volume->gameObject()->AddComponent<Closer>()->target = volume;
  testing_support::MoveInto(ball->gameObject(), volume);
  Steps(2);
  EXPECT_EQ(Journal(), (Strings{"volume.TriggerEnter(Ball)"}));
}

}  // namespace

}  // namespace engine
