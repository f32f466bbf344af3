// Utilities: direction and limit rules as tables, the shared debounce on unscaled time, the six
// input locks, the IK weight tweens and the colour marks.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/BodyIK.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/LadderAction.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "tests/support/SimWorld.h"

namespace game {
namespace {

using engine::Vector3;

struct DirectionCase {
  float yRot;
  Vector3 expected;
};

class RotationalDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(RotationalDirection, RoundsToQuarterTurns) {
  Vector3 got = Utilities::GetRotationalDirection(GetParam().yRot);
  EXPECT_EQ(got, GetParam().expected) << "yRot " << GetParam().yRot;
}

// The angle is rounded to whole quarter turns, and a half goes to the even count: 45 is 0.5 of a
// quarter and becomes 0, forward, while 135 is 1.5 and becomes 2, back. A full turn of 360 wraps
// round to forward.
INSTANTIATE_TEST_SUITE_P(Cases, RotationalDirection,
                         ::testing::Values(DirectionCase{44.f, {0, 0, 1}}, DirectionCase{45.f, {0, 0, 1}},
                                           DirectionCase{90.f, {1, 0, 0}}, DirectionCase{135.f, {0, 0, -1}},
                                           DirectionCase{270.f, {-1, 0, 0}}, DirectionCase{360.f, {0, 0, 1}},
                                           // Negative remainders all read as forward.
                                           DirectionCase{-90.f, {0, 0, 1}}, DirectionCase{-270.f, {0, 0, 1}}));

TEST(RotationVector, EachDirectionAndOutOfRange) {
  EXPECT_EQ(Utilities::GetRotationVector(RotationDirection::Forward), Vector3(0, 0, 1));
  EXPECT_EQ(Utilities::GetRotationVector(RotationDirection::Back), Vector3(0, 0, -1));
  EXPECT_EQ(Utilities::GetRotationVector(RotationDirection::Left), Vector3(-1, 0, 0));
  EXPECT_EQ(Utilities::GetRotationVector(RotationDirection::Right), Vector3(1, 0, 0));
  EXPECT_EQ(Utilities::GetRotationVector(RotationDirection::Up), Vector3(0, 1, 0));
  EXPECT_EQ(Utilities::GetRotationVector(RotationDirection::Down), Vector3(0, -1, 0));
  // A value outside the enumeration falls back to the backward vector here, whereas GetAxisAngle
  // below answers such a value with 0.
  EXPECT_EQ(Utilities::GetRotationVector(static_cast<RotationDirection>(9)), Vector3(0, 0, -1));
}

TEST(AxisAngle, PicksAndSignsTheAxis) {
  // Three different components, so the result shows which axis was read: Back takes z negated,
  // Right takes y as it is, and Down takes x negated.
  Vector3 e(10, 20, 30);
  EXPECT_EQ(Utilities::GetAxisAngle(e, RotationDirection::Back), -30.f);
  EXPECT_EQ(Utilities::GetAxisAngle(e, RotationDirection::Right), 20.f);
  EXPECT_EQ(Utilities::GetAxisAngle(e, RotationDirection::Down), -10.f);
  EXPECT_EQ(Utilities::GetAxisAngle(e, static_cast<RotationDirection>(9)), 0.f);
}

// One row for the limit check: the present angle, the step about to be added, the allowed range
// and the player's input, whose sign selects the limit that counts.
struct LimitCase {
  const char* name;
  float current, amount, min, max, input;
  bool expected;
};

class LimitWithInput : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitWithInput, Decides) {
  const LimitCase& c = GetParam();
  EXPECT_EQ(Utilities::IsRotationExceedingLimitWithInput(c.current, c.amount, c.min, c.max, c.input), c.expected);
}

// Zero input never exceeds, even at 200 + 50 against a maximum of 90. Positive input looks at the
// maximum only: 85 + 10 = 95 is past 90, while 40 + 10 = 50 is not. Negative input looks at the
// minimum only: 5 - 10 = -5 is below 0, but 90 - 10 = 80 is allowed, so a part resting on its
// maximum can still turn back. Resting on the limit already counts when the input pushes towards
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitWithInput,
    ::testing::Values(LimitCase{"NoInputBeyondLimits", 200, 50, 0, 90, 0, false},
                      LimitCase{"PositiveAtMax", 90, 0, 0, 90, 1, true},
                      LimitCase{"PositiveStepPastMax", 85, 10, 0, 90, 1, true},
                      LimitCase{"PositiveInside", 40, 10, 0, 90, 1, false},
                      LimitCase{"NegativeAtMin", 0, 0, 0, 90, -1, true},
                      LimitCase{"NegativeStepPastMin", 5, -10, 0, 90, -1, true},
                      LimitCase{"NegativeAtMaxTurningBack", 90, -10, 0, 90, -1, false}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(Limit, WithoutInputComparesTheNextAngle) {
  // The sum is tested against both ends: 85 + 10 = 95 is over 90, and 5 - 10 = -5 is under 0.
  EXPECT_TRUE(Utilities::IsRotationExceedingLimit(85, 10, 0, 90));
  EXPECT_TRUE(Utilities::IsRotationExceedingLimit(5, -10, 0, 90));
  EXPECT_FALSE(Utilities::IsRotationExceedingLimit(80, 10, 0, 90));  // exactly at max is inside
}

class UtilitiesWorld : public testing_support::SimWorld {};

TEST_F(UtilitiesWorld, DebounceSharesOneStampOnUnscaledTime) {
  // Time is advanced first so that the opening call finds the cooldown already over.
  RunFor(1.0);
  EXPECT_TRUE(Utilities::CanProcessInput());
  // The accepted call has just stamped the time, so a second one in the same frame is refused.
  EXPECT_FALSE(Utilities::CanProcessInput());
  engine::Time::SetTimeScale(0.f);  // paused: unscaled time still runs
  RunFor(0.4);
  EXPECT_FALSE(Utilities::CanProcessInput());
  // This makes 0.6 s since the accepted call but only 0.2 s since the refused one. The next call
  // passes only because a refusal does not renew the stamp.
  RunFor(0.2);
  EXPECT_TRUE(Utilities::CanProcessInput());
}

// Frames of 1/60 s: 30 frames are exactly the cooldown, 31 are past it. Each round starts at a
// later time, so the stamps fall on many different clock values; the time scale changes nothing.
TEST_F(UtilitiesWorld, DebounceRefusesExactlyHalfASecondAtAnyTimeAndScale) {
  RunFor(1.0);
  for (float scale : {1.f, 0.f, 2.f}) {
    engine::Time::SetTimeScale(scale);
    for (int round = 0; round < 200; ++round) {
      // Each pass takes 31 frames, about 0.517 s, so the 600 passes compare stamps over a long
      // stretch of the clock. A comparison that rounding could tip either way at the exact
      // boundary would fail in some of them.
      ASSERT_TRUE(Utilities::CanProcessInput()) << "scale " << scale << ", round " << round;
      Step(30);
      ASSERT_FALSE(Utilities::CanProcessInput()) << "scale " << scale << ", round " << round << " at "
                                                 << engine::Time::unscaledTime();
      // The extra frame takes the time past the cooldown, so the next round's first call is
      // accepted. The refused call must not have moved the stamp.
      Step(1);
    }
  }
}

TEST_F(UtilitiesWorld, FreezLocksAndFreesTheMovementInputs) {
  auto* player = Create("Player");
  auto* input = player->AddComponent<engine::CharacterInput>();
  auto* ladder = player->AddComponent<engine::LadderAction>();
  // The flag says whether movement is allowed: false locks the six inputs and true frees them.
  // They are spread over two components on the same player, and both must be reached.
  Utilities::FreezCharacterMovement(player, false);
  EXPECT_FALSE(ladder->verticalInput().useInput);
  EXPECT_FALSE(ladder->enterInput().useInput);
  EXPECT_FALSE(ladder->exitInput().useInput);
  EXPECT_FALSE(input->horizontalInput().useInput);
  EXPECT_FALSE(input->verticalInput().useInput);
  EXPECT_FALSE(input->jumpInput().useInput);
  EXPECT_TRUE(input->crouchInput().useInput);  // not one of the locked inputs
  Utilities::FreezCharacterMovement(player, true);
  EXPECT_TRUE(ladder->verticalInput().useInput);
  EXPECT_TRUE(ladder->enterInput().useInput);
  EXPECT_TRUE(ladder->exitInput().useInput);
  EXPECT_TRUE(input->horizontalInput().useInput);
  EXPECT_TRUE(input->verticalInput().useInput);
  EXPECT_TRUE(input->jumpInput().useInput);
}

TEST_F(UtilitiesWorld, SetupIKTweensBothHandsUpInHalfASecond) {
  auto* player = Create("Player");
  auto* ik = player->AddComponent<engine::BodyIK>();
  ik->SetEnabled(false);
  ik->leftHandEffector().positionWeight = 0.7f;  // starts from 0 whatever it was
  auto* l = Create("L")->transform();
  auto* le = Create("LE")->transform();
  auto* r = Create("R")->transform();
  auto* re = Create("RE")->transform();
  // The last three numbers are the final weights: 0.8 for hand rotation, 1 for hand position and
  // 0.6 for the elbow bend goals. Targets and goals are set at once, and only the weights are
  // tweened.
  Utilities::SetupIK(ik, l, le, r, re, 0.8f, 1.f, 0.6f);
  EXPECT_TRUE(ik->enabled());
  EXPECT_EQ(ik->leftHandEffector().target.Get(), l);
  EXPECT_EQ(ik->leftArmBendGoal().bendGoal.Get(), le);
  EXPECT_EQ(ik->rightHandEffector().target.Get(), r);
  EXPECT_EQ(ik->rightArmBendGoal().bendGoal.Get(), re);
  RunFor(0.25);
  // Halfway through, the weight only has to lie strictly between the ends, so the test does not
  // depend on the easing curve. Starting from the old 0.7 would also pass here.
  float mid = ik->leftHandEffector().positionWeight;
  EXPECT_GT(mid, 0.f);
  EXPECT_LT(mid, 1.f);
  // 0.25 + 0.3 = 0.55 s is past the half second, so the weights must have reached their final
  // values.
  RunFor(0.3);
  EXPECT_FLOAT_EQ(ik->leftHandEffector().rotationWeight, 0.8f);
  EXPECT_FLOAT_EQ(ik->leftHandEffector().positionWeight, 1.f);
  EXPECT_FLOAT_EQ(ik->leftArmBendGoal().weight, 0.6f);
  EXPECT_FLOAT_EQ(ik->rightHandEffector().rotationWeight, 0.8f);
  EXPECT_FLOAT_EQ(ik->rightHandEffector().positionWeight, 1.f);
  EXPECT_FLOAT_EQ(ik->rightArmBendGoal().weight, 0.6f);
}

TEST_F(UtilitiesWorld, ResetIKClearsGoalsAndDisablesTheSolverAtTheEnd) {
  auto* player = Create("Player");
  auto* ik = player->AddComponent<engine::BodyIK>();
  auto* r = Create("R")->transform();
  Utilities::SetupIK(ik, r, r, r, r, 1.f, 1.f, 1.f);
  // The raising tweens are left to finish, so the reset starts from full weights and does not
  // compete with them.
  RunFor(0.6);
  // Targets and bend goals are cleared immediately, while the weights fade out over the following
  // frames. The solver has to stay enabled until the fade ends, or the arms would snap back.
  Utilities::ResetIK(ik);
  EXPECT_FALSE(ik->leftHandEffector().target);
  EXPECT_FALSE(ik->rightArmBendGoal().bendGoal);
  RunFor(0.2);
  EXPECT_TRUE(ik->enabled());
  EXPECT_GT(ik->rightArmBendGoal().weight, 0.f);
  // The fade is still running at 0.2 s and over by 0.4 s, when the solver is off and the weights
  // are zero.
  RunFor(0.2);
  EXPECT_FALSE(ik->enabled());
  EXPECT_FLOAT_EQ(ik->leftHandEffector().positionWeight, 0.f);
  EXPECT_FLOAT_EQ(ik->rightArmBendGoal().weight, 0.f);
}

TEST_F(UtilitiesWorld, IKTweensOnADestroyedCharacterWriteNothing) {
  auto* player = Create("Player");
  auto* ik = player->AddComponent<engine::BodyIK>();
  auto* r = Create("R")->transform();
  Utilities::SetupIK(ik, r, r, r, r, 1.f, 1.f, 1.f);
  // The character goes while its half-second tweens are still running. Afterwards the test reads
  // only the error count, because ik no longer points to a live component.
  engine::Object::Destroy(player);
  RunFor(0.6);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UtilitiesWorld, RightHandAnimationZeroesTheLeftArm) {
  auto* ik = Create("Player")->AddComponent<engine::BodyIK>();
  // The left arm starts at full weight, so the zeroes checked below must have been written by the
  // call. They are read before any frame runs, which means the left arm is cleared at once and not
  // tweened.
  ik->leftHandEffector().positionWeight = 1.f;
  ik->leftArmBendGoal().weight = 1.f;
  auto* hand = Create("Hand")->transform();
  Utilities::PlayRightHandIKAnimation(hand, nullptr, ik, true, 0.f, 1.f);
  EXPECT_EQ(ik->rightHandEffector().target.Get(), hand);
  // No elbow was passed, so the bend goal stays empty.
  EXPECT_FALSE(ik->rightArmBendGoal().bendGoal);
  EXPECT_EQ(ik->leftHandEffector().positionWeight, 0.f);
  EXPECT_EQ(ik->leftArmBendGoal().weight, 0.f);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(ik->rightHandEffector().positionWeight, 1.f);
  // With false the solver is switched off within the call itself; no time passes before the check.
  Utilities::PlayRightHandIKAnimation(hand, nullptr, ik, false, 0.f, 1.f);
  EXPECT_FALSE(ik->enabled());
}

TEST_F(UtilitiesWorld, EmissionScalesAllFourChannelsOnTheRenderersOwnMaterial) {
  auto* shared = engine::Material::Create("Lit");
  auto* a = Create("A")->AddComponent<engine::MeshRenderer>();
  auto* b = Create("B")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Alpha is multiplied along with the colour: (1, 0.5, 0, 1) times 2 gives (2, 1, 0, 2).
  Utilities::SetEmissionColor({a}, engine::Color(1, 0.5f, 0, 1), 2.f, true);
  EXPECT_EQ(a->material()->GetColor("_EmissionColor"), engine::Color(2, 1, 0, 2));
  EXPECT_TRUE(a->material()->IsKeywordEnabled("_EMISSION"));
  // Both renderers were given the same material, so enabling the keyword on it would have changed
  // b as well. The call works on a's own material instead.
  EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION"));  // b's look is untouched
  // The null entry in the list is skipped, and the colour is written under both property names.
  Utilities::SetBaseColor({b, nullptr}, engine::Color(0, 1, 0, 1), nullptr, false);
  EXPECT_EQ(b->material()->GetColor("_BaseColor"), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(b->material()->GetColor("_Color"), engine::Color(0, 1, 0, 1));
}

TEST_F(UtilitiesWorld, AddEventAppendsAnEntryAndIgnoresAMissingTrigger) {
  auto* trigger = Create("T")->AddComponent<engine::EventTrigger>();
  int calls = 0;
  Utilities::AddEvent(trigger, engine::PointerEventType::PointerDown, [&](const engine::PointerEventData&) { ++calls; });
  // Both handlers raise the same counter, so a final count of one also shows that the call without
  // a trigger registered nothing.
  Utilities::AddEvent(nullptr, engine::PointerEventType::PointerDown, [&](const engine::PointerEventData&) { ++calls; });
  ASSERT_EQ(trigger->triggers.size(), 1u);
  EXPECT_EQ(trigger->triggers[0].eventID, engine::PointerEventType::PointerDown);
  trigger->OnPointerEvent(engine::PointerEventType::PointerDown, engine::PointerEventData{});
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UtilitiesWorld, MoveAndRotateReachesTheTargetsWorldPoseOverTheDuration) {
  auto* obj = Create("Obj")->transform();
  auto* target = Create("Target")->transform();
  target->SetPosition({4.f, 0.f, 0.f});
  target->SetRotation(engine::Quat::Euler(0.f, 90.f, 0.f));
  Utilities::MoveAndRotate(obj, target, 1.f);
  // Halfway through, x only has to lie well between 0 and 4, which leaves the easing open.
  RunFor(0.5);
  EXPECT_GT(obj->position().x, 0.5f);
  EXPECT_LT(obj->position().x, 3.5f);
  // 0.5 + 0.6 = 1.1 s is past the duration of 1 s, so position and rotation must match the target
  // within a small tolerance.
  RunFor(0.6);
  EXPECT_LT(engine::Vec3::Distance(obj->position(), target->position()), 1e-3f);
  EXPECT_NEAR(obj->eulerAngles().y, 90.f, 1e-2f);
}

}  // namespace
}  // namespace game
