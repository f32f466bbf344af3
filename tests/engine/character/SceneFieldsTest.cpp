/*
 * Loads a whole level from JSON text and checks that the values arrive in the typed fields of the
 * character components. It covers plain numbers and flags, enums given by name, vectors given as
 * arrays, nested structs, and references to objects and components given by id. The last part runs
 * the loaded scene: damage kills the hero, and the death event declared in the text freezes the
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/WaypointPath.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/DamagingObject.h"
#include "engine/character/FollowCamera.h"
#include "engine/character/FreeClimb.h"
#include "engine/character/Ladder.h"
#include "engine/character/LadderAction.h"
#include "engine/character/PushPoint.h"
#include "engine/character/PushableObject.h"
#include "engine/character/SplineMover.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class CharacterScene : public testing_support::SimWorld {};

// A character as a level lays it out, with the package's other components around it.
TEST_F(CharacterScene, FieldsLoadByNameAndSceneEventsCallBoundMethods) {
  // References are ids, and they may point forward: the camera names "hero" before that object
  // appears, so they can only be resolved once the objects exist. The field's type decides what an
  // id yields. "cp" names an object but fills Transform fields, while "camc", "path" and "pushc"
  // name components directly. An event entry such as onDead holds a target, a method name and the
  // argument to pass.
  SceneManager::LoadSceneFromText("Yard", R"({"objects": [
    {"id": "cp", "name": "Checkpoint", "position": [4, 0, 4]},
    {"id": "route", "name": "Route", "components": [{"type": "WaypointPath", "id": "path"}],
     "children": [{"name": "P0", "position": [0, 0, 1]}]},
    {"id": "cam", "name": "FollowCamera", "components": [
      {"type": "FollowCamera", "id": "camc", "fields": {"mainTarget": "hero", "offset": [1, 2],
        "startState": "Camera360", "freeze": false}}]},
    {"id": "hero", "name": "Hero", "tag": "Player", "components": [
      {"type": "Rigidbody", "fields": {"mass": 50}},
      {"type": "CapsuleCollider", "fields": {"center": [0, 1.1, 0], "height": 1.4, "radius": 0.35}},
      {"type": "CharacterController", "fields": {"maxHealth": 80, "currentHealth": 80, "walkByDefault": true,
        "walkSpeed": 1.5, "runningSpeed": 5, "jumpHeight": 1, "bigJumpHeight": 4, "groundLayer": 513,
        "groundCheck": "Ray", "autoWalkSpeed": 0.5, "checkpoint": "cp",
        "onDead": [{"target": "camc", "method": "SetFreeze", "arg": true}]}},
      {"type": "CharacterInput", "fields": {"jumpInput": {"keyboard": "M", "joystick": "M", "mobile": "M",
        "useInput": false}, "followCamera": "camc"}},
      {"type": "LadderAction", "fields": {"climbSpeed": 2, "exitInput": {"keyboard": "N", "useInput": false}}},
      {"type": "FreeClimb", "enabled": false, "fields": {"climbLayer": 2, "climbSpeed": 0.8}},
      {"type": "SplineMover", "enabled": false, "fields": {"path": "path", "speed": 3, "orientToPath": false}}]},
    {"id": "ladder", "name": "Ladder", "components": [
      {"type": "Ladder", "fields": {"bottomPoint": "cp", "topPoint": "route"}}]},
    {"id": "spikes", "name": "Spikes", "components": [
      {"type": "DamagingObject", "fields": {"damage": {"damageValue": 35}, "method": "OnCollisionEnter",
        "tags": ["Player"]}}]},
    {"id": "crate", "name": "Crate", "components": [
      {"type": "PushableObject", "id": "pushc", "fields": {"kinematicWhenIdle": false}}],
     "children": [{"name": "Point", "components": [
      {"type": "PushPoint", "fields": {"pushBack": false, "pushPointInCenter": true, "targetHandsReference": "cp",
        "pushableObject": "pushc"}}]}]}
  ]})");
  // An ASSERT, because the lookups below are dereferenced without a null check; after a failed
  // load they could crash instead of reporting a failure.
  ASSERT_EQ(Errors(), 0);
  GameObject* heroObj = GameObject::Find("Hero");
  auto* hero = heroObj->GetComponent<CharacterController>();
  auto* cam = GameObject::Find("FollowCamera")->GetComponent<FollowCamera>();
  Transform* cp = GameObject::Find("Checkpoint")->transform();
  EXPECT_FLOAT_EQ(hero->maxHealth(), 80.f);
  EXPECT_TRUE(hero->walkByDefault());
  EXPECT_FLOAT_EQ(hero->walkSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(hero->runningSpeed(), 5.f);
  EXPECT_FLOAT_EQ(hero->bigJumpHeight(), 4.f);
  EXPECT_EQ(hero->groundLayer(), 513);
  EXPECT_EQ(hero->groundCheck(), GroundCheckMethod::Ray);
  EXPECT_FLOAT_EQ(hero->autoWalkSpeed(), 0.5f);
  EXPECT_EQ(hero->checkpoint(), cp);
  // The capsule is centred at 1.1 and is 1.4 high, so its top lies at 1.1 + 0.7 = 1.8. The plain
  // height field would give 1.4.
  EXPECT_FLOAT_EQ(hero->colliderHeight(), 1.8f) << "the standing height is the capsule's top";

  auto* input = heroObj->GetComponent<CharacterInput>();
  EXPECT_EQ(input->jumpInput().keyboard, "M");
  EXPECT_FALSE(input->jumpInput().useInput);
  EXPECT_EQ(input->followCamera(), cam);
  auto* ladderAction = heroObj->GetComponent<LadderAction>();
  EXPECT_FLOAT_EQ(ladderAction->climbSpeed(), 2.f);
  EXPECT_EQ(ladderAction->exitInput().keyboard, "N");
  EXPECT_FALSE(ladderAction->exitInput().useInput);
  // The scene text has no enterInput, so this reads the default and shows that switching off
  // exitInput leaves its neighbour alone.
  EXPECT_TRUE(ladderAction->enterInput().useInput);
  auto* climb = heroObj->GetComponent<FreeClimb>();
  // The enabled flag stands beside the component's type, not among its fields, and a component
  // that starts disabled still gets its fields loaded.
  EXPECT_FALSE(climb->enabled());
  EXPECT_EQ(climb->climbLayer(), 2);
  auto* mover = heroObj->GetComponent<SplineMover>();
  EXPECT_EQ(mover->path(), GameObject::Find("Route")->GetComponent<WaypointPath>());
  EXPECT_FLOAT_EQ(mover->speed(), 3.f);
  EXPECT_FALSE(mover->orientToPath());
  EXPECT_EQ(GameObject::Find("Ladder")->GetComponent<Ladder>()->bottomPoint(), cp);

  auto* spikes = GameObject::Find("Spikes")->GetComponent<DamagingObject>();
  EXPECT_FLOAT_EQ(spikes->damage().damageValue, 35.f);
  EXPECT_EQ(spikes->method(), DamageMethod::OnCollisionEnter);
  EXPECT_EQ(spikes->tags(), std::vector<std::string>{"Player"});
  // The point is a child of the crate, hence the path; its reference leads back up to the
  // component on the parent.
  auto* point = GameObject::Find("Crate/Point")->GetComponent<PushPoint>();
  EXPECT_FALSE(point->canPushBack());
  EXPECT_TRUE(point->pushPointInCenter());
  EXPECT_EQ(point->targetHandsReference(), cp);
  EXPECT_EQ(point->pushableObject(), GameObject::Find("Crate")->GetComponent<PushableObject>());

  EXPECT_EQ(cam->mainTarget(), heroObj->transform());
  EXPECT_EQ(cam->offset(), Vector2(1, 2));
  // The start state is read after one frame has run. Checking here that the camera is not frozen
  // gives the check after the death its meaning.
  Step();
  EXPECT_EQ(cam->currentStateName(), "Camera360");
  EXPECT_FALSE(cam->isFrozen());
  // Calling ApplyDamage directly needs no collision. Three hits of 35 make 105 against 80 health;
  // two would make 70 and leave the hero alive with 10.
  spikes->ApplyDamage(heroObj);
  spikes->ApplyDamage(heroObj);
  spikes->ApplyDamage(heroObj);
  EXPECT_TRUE(hero->isDead());
  EXPECT_TRUE(cam->isFrozen()) << "the scene binds the death to the camera's freeze";
  EXPECT_EQ(Errors(), 0);
}

}  // namespace

}  // namespace engine
