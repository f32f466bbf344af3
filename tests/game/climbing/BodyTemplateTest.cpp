/*
 * Instantiates the climbing templates from the game's own content and checks that their references
 * and vault actions arrive intact. The fixture builds on SimWorld because ClimbingWorld points the
 * content root at the test fixtures.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneFile.h"
#include "game/Movement/Climbing/Action.h"
#include "game/Movement/Climbing/VaultObstacle.h"
#include "tests/game/climbing/ClimbingWorld.h"

namespace climbing_test {

namespace {

// The game's own climbing body, from content/.
class BodyTemplate : public testing_support::SimWorld {};

TEST_F(BodyTemplate, TheClimbingBodyWakesWithItsWholeRigAndEveryVaultAction) {
  engine::GameObject* proto = engine::Templates::Get("Players/ClimbingBody");
  ASSERT_NE(proto, nullptr);
  engine::GameObject* body = engine::Instantiate(proto);
  // The template cannot refer to a camera that belongs to a level, so one is supplied before the
  // first frame.
  body->GetComponent<C::ThirdPersonController>()->mainCamera = Create("Camera")->transform();  // the level's
  Step(2);
  EXPECT_EQ(Errors(), 0);
  auto* hub = body->GetComponent<C::ThirdPersonController>();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->characterInput && hub->characterMovement && hub->characterAnimation && hub->characterDetection);
  ASSERT_TRUE(hub->characterAnimation->animator);
  EXPECT_EQ(hub->characterAnimation->animator->GetCurrentState(0).name, "Locomotion");
  auto* climb = body->GetComponent<C::ClimbController>();
  ASSERT_NE(climb, nullptr);
  // The reference must lead to this copy's own hand, not to the prototype's.
  EXPECT_EQ(climb->LHand.Get(), body->transform()->Find("LeftHand"));
  auto* vaulting = body->GetComponent<C::VaultingController>();
  ASSERT_EQ(vaulting->actions.size(), 7u);
  // Actions are held through a base type, so the cast also proves that the first one was created
  // as the right kind.
  auto* obstacle = dynamic_cast<C::VaultObstacle*>(vaulting->actions[0].get());
  ASSERT_NE(obstacle, nullptr);
  ASSERT_TRUE(obstacle->clip);
  EXPECT_FLOAT_EQ(obstacle->clip->length(), 1.2f);
  EXPECT_EQ(obstacle->tag, "Obstacle");
  EXPECT_FLOAT_EQ(obstacle->startDelay, -0.1f) << "kept as minus its size";
}

// Looks the template up by the constant in HandlePoints, so the name and the content must agree.
TEST_F(BodyTemplate, TheGrabPointTemplateIsAPoint) {
  engine::GameObject* proto = engine::Templates::Get(C::HandlePoints::kPointTemplate);
  ASSERT_NE(proto, nullptr);
  EXPECT_NE(proto->GetComponent<C::Point>(), nullptr);
}

}  // namespace

}  // namespace climbing_test
