// The monster level: the patrolling monster, the attack shot with its roll button, the statue
// that breaks, the kill zone, the levers and the traps.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelineDirector.h"
#include "engine/character/NavAgent.h"
#include "engine/core/Time.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/Mechanical/DummyMonsterAI.h"
#include "game/Puzzles/Mechanical/EnemyAI.h"
#include "game/Puzzles/Mechanical/LeverTrigger.h"
#include "game/Puzzles/Mechanical/MonsterAttackAction.h"
#include "game/Puzzles/Mechanical/MonterAttackTrigger.h"
#include "game/Puzzles/Mechanical/SequentialParticleActivator.h"
#include "game/Puzzles/Mechanical/SpikedWallHandler.h"
#include "game/Puzzles/Mechanical/StatueDestructionTrigger.h"
#include "game/Puzzles/Mechanical/StatueTrigger.h"
#include "game/Puzzles/Mechanical/TimerButton.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

using engine::Vector3;

// The controller declares states and parameters but no transitions, so a set bool leaves the
// current state as it is. Tests can therefore read a parameter such as Attacking by itself, and a
// change of state, as in the spiked wall test, has to come from code that plays the state. Walk is
// the default, so a new monster starts there and not in Idle.
constexpr const char* kMonsterController = R"({
  "parameters": [{"name": "distanceToTarget", "type": "Float"}, {"name": "distanceToCentralPoint", "type": "Float"},
                 {"name": "playerSighted", "type": "Bool"}, {"name": "RandomWalk", "type": "Bool"},
                 {"name": "WalkComplete", "type": "Bool"}, {"name": "Chase", "type": "Bool"},
                 {"name": "Attacking", "type": "Bool"}, {"name": "rotation", "type": "Float"},
                 {"name": "canRun", "type": "Bool"}, {"name": "canAttack", "type": "Bool"},
                 {"name": "canRoar", "type": "Bool"}, {"name": "canDead", "type": "Bool"},
                 {"name": "canRoll", "type": "Bool"}, {"name": "die", "type": "Bool"}],
  "layers": [{"name": "Base", "defaultState": "Walk", "states": [
    {"name": "Walk", "clip": "Walk", "length": 1, "loop": true},
    {"name": "Idle", "clip": "Idle", "length": 1, "loop": true},
    {"name": "Roll", "clip": "Roll", "length": 1.2},
    {"name": "Death", "clip": "Death", "length": 2},
    {"name": "DiedInLava", "clip": "DiedInLava", "length": 2}]}]})";

// The tests know a lost level by this log text alone, so a change to the wording in the game has
// to be made here too. Otherwise the checks that expect no failure would go on passing without
// testing anything.
constexpr const char* kFailed = "No level-failed panel to show";

class MonsterWorld : public PuzzleWorld {
 protected:
  // Parses the text anew on each call, for the monster and for both copies in the attack shot. The
  // parameter names above must cover what each of the three users sets or reads.
  engine::Animator* MakeAnimator(engine::GameObject* go) {
    auto* anim = go->AddComponent<engine::Animator>();
    anim->SetController(engine::AnimatorController::FromText(kMonsterController, "Monster"));
    return anim;
  }

  // Builds a monster that can chase at once. The huge acceleration brings the agent to full speed
  // almost immediately, so travel time is close to distance divided by speed and the time limits
  // in the tests can be worked out by hand. The walk points stay empty; a test that depends on a
  // patrol adds its own.
  EnemyAI* MakeMonster(const Vector3& at = Vector3(0.f)) {
    auto* go = Create("Monster");
    go->SetTag("MonsterAI");
    go->transform()->SetPosition(at);
    auto* agent = go->AddComponent<engine::NavAgent>();
    agent->SetAcceleration(1000.f);
    auto* enemy = go->AddComponent<EnemyAI>();
    enemy->animator = MakeAnimator(go);
    enemy->centralPoints = Create("Central")->transform();
    return enemy;
  }

  void PlaceP1(const Vector3& at) { p1->transform()->SetPosition(at); }
  bool Failed() const { return Logged(kFailed); }
};

// Where the player stands against a monster at the origin facing +z, and what the monster does.
struct Sighting {
  const char* what;
  // The y part is the height above the monster, which is judged apart from the distance.
  Vector3 player;
  bool chases;
  // Chasing and turning exclude each other in the table; when both are false the monster is
  // expected to patrol.
  bool turns;
  bool attacking;
};

class MonsterSightTest : public MonsterWorld, public testing::WithParamInterface<Sighting> {};

// The walk point lies about 57 units off, so a patrolling monster cannot arrive and start its rest
// within the two steps. That keeps the random walk flag a clear sign of patrolling for the rows
// that neither chase nor turn.
TEST_P(MonsterSightTest, ChasesTurnsOrPatrolsByDistanceHeightAndAngle) {
  const Sighting& s = GetParam();
  EnemyAI* monster = MakeMonster();
  monster->walkPoints.emplace_back(Create("Far")->transform());
  monster->walkPoints.back()->SetPosition({40.f, 0.f, 40.f});
  PlaceP1(s.player);
  Step(2);
  EXPECT_EQ(monster->_canChase, s.chases) << s.what;
  EXPECT_EQ(monster->_isRotating, s.turns) << s.what;
  EXPECT_EQ(monster->animator->GetBool("Attacking"), s.attacking) << s.what;
  bool patrols = !s.chases && !s.turns;
  EXPECT_EQ(monster->_randomWalk, patrols) << s.what;
  // Don't take this flag as proof that the player is in view: it is set while the monster patrols
  // with the player out of reach.
  if (patrols) {
    EXPECT_TRUE(monster->_playerSighted) << s.what << ": a patrolling monster reads as sighted";
  }
  if (s.chases) {
    EXPECT_NEAR(engine::Vec3::Distance(monster->_agent->destination(), s.player), 0.f, 0.5f) << s.what;
  }
  // The turn is made on the spot, so a path left over from a walk or chase has to be gone by now.
  if (s.turns) {
    EXPECT_FALSE(monster->_agent->hasPath()) << s.what;
  }
}

// The rows close in on each limit from both sides. Sight reaches 9.9 but not 12, and the eye line
// takes 10 degrees but not 20: 8 * sin 20 = 2.736 and 8 * cos 20 = 7.518. An attack comes at 4 but
// not at 8. The raised player is sqrt(81 + 9) = 9.49 away, nearer than the 9.9 that is chased, so
// it is the height that rules the chase out.
INSTANTIATE_TEST_SUITE_P(
    Table, MonsterSightTest,
    testing::Values(Sighting{"ahead, 8 away", {0.f, 0.f, 8.f}, true, false, false},
                    Sighting{"ahead, 4 away: in attack range", {0.f, 0.f, 4.f}, true, false, true},
                    Sighting{"9.9 away, 10 degrees off", {1.719f, 0.f, 9.75f}, true, false, false},
                    Sighting{"8 away, 20 degrees off", {2.736f, 0.f, 7.518f}, false, true, false},
                    Sighting{"behind, 5 away", {0.f, 0.f, -5.f}, false, true, false},
                    Sighting{"9 away and 3 higher", {0.f, 3.f, 9.f}, false, false, false},
                    Sighting{"12 away", {0.f, 0.f, 12.f}, false, false, false}));

// The player is sqrt(9 + 25) = 5.83 away, well in range, so only the angle prevents a chase. The
// sign of the rotation parameter gives the side: 1 for +x, -1 for -x.
TEST_F(MonsterWorld, OffTheEyeLineItTurnsOnceForASecondTowardsThePlayersSide) {
  EnemyAI* monster = MakeMonster();
  PlaceP1({3.f, 0.f, 5.f});  // 31 degrees to the +x side
  Step(2);
  ASSERT_TRUE(monster->_isRotating);
  EXPECT_FLOAT_EQ(monster->animator->GetFloat("rotation"), 1.f);
  // The two waits add up to 1.05 s and so enclose the end of a one-second turn. The player stays
  // off the eye line all the while, so a turn that was restarted on each frame would still be
  // running at the second check.
  RunFor(0.9);
  EXPECT_TRUE(monster->_isRotating) << "no second turn restarts the first";
  RunFor(0.15);
  EXPECT_FALSE(monster->_isRotating);
  PlaceP1({-3.f, 0.f, 5.f});
  Step();
  EXPECT_TRUE(monster->_isRotating);
  EXPECT_FLOAT_EQ(monster->animator->GetFloat("rotation"), -1.f);
}

// At 3 units the player is inside attack range. Both the path and the pending request are checked,
// because an agent that has just been given a destination may have no path yet and would look as
// if it were standing still.
TEST_F(MonsterWorld, WhileIdleTheChaseHoldsStillButStillAttacks) {
  EnemyAI* monster = MakeMonster();
  PlaceP1({0.f, 0.f, 3.f});
  monster->animator->Play("Idle");
  Step(2);
  EXPECT_TRUE(monster->_canChase);
  EXPECT_FALSE(monster->_agent->hasPath());
  EXPECT_FALSE(monster->_agent->pathPending());
  EXPECT_TRUE(monster->animator->GetBool("Attacking"));
}

// The walk is 10 units at 4 a second, about 2.5 s, which the limit of 5 leaves room for. The
// player stands some 85 units away so that no sighting can break off the patrol.
TEST_F(MonsterWorld, APatrolRestsAtItsPointThenChoosesAgain) {
  EnemyAI* monster = MakeMonster();
  monster->walkingSpeed = 4.f;
  monster->restTime = 2.f;
  monster->walkPoints.emplace_back(Create("Point")->transform());
  monster->walkPoints[0]->SetPosition({-10.f, 0.f, 0.f});
  PlaceP1({60.f, 0.f, 60.f});
  Step(2);
  ASSERT_TRUE(monster->_assignPoint);
  ASSERT_TRUE(monster->_randomWalk);
  ASSERT_TRUE(RunUntil([&] { return monster->_walkComplete; }, 5));
  EXPECT_FALSE(monster->_randomWalk);
  EXPECT_LT(monster->_agent->remainingDistance(), EnemyAI::kPointReached);
  // The rest lasts 2 s: at 1.9 it still holds, and the next wait allows up to 2.2. With a single
  // walk point the new draw can only give the same point again, so the test looks at the flags and
  // not at a new destination.
  RunFor(1.9);
  EXPECT_TRUE(monster->_walkComplete) << "resting";
  EXPECT_FALSE(monster->_randomWalk);
  EXPECT_TRUE(RunUntil([&] { return monster->_randomWalk; }, 0.3)) << "a fresh point was drawn after the rest";
  EXPECT_TRUE(monster->_assignPoint);
}

// The first steps run with p1 in control, about 71 units away. Then p2 takes over and stands 5
// straight ahead, a place where the watched character would be chased. The patrol goes on, which
// shows that the choice made at the start is kept when control changes.
TEST_F(MonsterWorld, ItKeepsWatchingTheCharacterControlledOnItsFirstFrame) {
  EnemyAI* monster = MakeMonster();
  monster->walkPoints.emplace_back(Create("Far")->transform());
  monster->walkPoints.back()->SetPosition({-40.f, 0.f, -40.f});
  PlaceP1({50.f, 0.f, 50.f});
  Step(2);
  Control(p2);
  p2->transform()->SetPosition({0.f, 0.f, 5.f});
  Step(2);
  EXPECT_FALSE(monster->_canChase);
  EXPECT_TRUE(monster->_randomWalk);
}

// The attack shot: a statue zone with its statue, the copies, the roll panel on the screen.
class AttackTest : public MonsterWorld {
 protected:
  // Wires the shot from end to end: the monster asks the handler, which swaps the real characters
  // for the copies. The enemy's copy has 30 units to run from z = -30 to zone A's statue at the
  // origin, at 4 a second. The central point at z = -20 differs from the starting place, so a test
  // can tell where the monster is put afterwards.
  AttackTest() {
    monster = MakeMonster({0.f, 0.f, -30.f});
    monster->centralPoints->SetPosition({0.f, 0.f, -20.f});
    attack = level->gameObject()->AddComponent<MonsterAttackAction>();
    monster->cameraActionHandler = attack;
    attack->originalPlayer = p1;
    attack->originalEnemy = monster->gameObject();
    attack->dummyPlayer = Create("DummyPlayer");
    attack->dummyPlayer->SetActive(false);
    MakeAnimator(attack->dummyPlayer.Get());
    auto* dummyEnemy = Create("DummyEnemy");
    // The object is switched off before its components are added, so that they don't begin to work
    // until the shot shows the copy, by which time agent, animator and target are all set.
    dummyEnemy->SetActive(false);
    dummy = dummyEnemy->AddComponent<DummyMonsterAI>();
    dummy->agent = dummyEnemy->AddComponent<engine::NavAgent>();
    dummy->agent->SetSpeed(4.f);
    dummy->agent->SetAcceleration(1000.f);
    dummy->animator = MakeAnimator(dummyEnemy);
    attack->dummyEnemy = dummyEnemy;
    zoneA = MakeZone("ZoneA", {0.f, 0.f, 0.f});
    zoneB = MakeZone("ZoneB", {20.f, 0.f, 0.f});
    dummy->target = zoneA->statueProperties.statueMainCollider->transform();

    auto* panelObject = Create("RollPanel");
    // Hidden before the timer is added, since the timer's five seconds are to run from the moment
    // the panel is shown.
    panelObject->SetActive(false);
    timer = panelObject->AddComponent<TimerButton>();
    timer->timerFillerImage = Create("Filler", panelObject->transform())->AddComponent<engine::Image>();
    timer->midAreaImage = Create("Mid", panelObject->transform())->AddComponent<engine::Image>();
    screen->playerRollingPanel = panelObject;
    // The list must reach as far as the level's own index before that slot can be written; the
    // slots before it stay empty.
    loader->levelArrayIndex.resize(kLevelIndex + 1);
    loader->levelArrayIndex[kLevelIndex] = level;
  }

  // Builds one zone with everything a shot needs, placed relative to its own position: the roll
  // goal 2 units along z and the spot for the player's copy 6 units along it. For zone A that spot
  // is (0, 0, 6). Each call adds the zone to the end of the handler's list, so the order of the
  // calls decides which zone comes first.
  StatueTrigger* MakeZone(const char* name, const Vector3& at) {
    auto* go = Create(name);
    go->transform()->SetPosition(at);
    auto* zone = go->AddComponent<StatueTrigger>();
    zone->enemyAI = monster;
    zone->boxCollider = go->AddComponent<engine::BoxCollider>();
    zone->boxCollider->SetIsTrigger(true);
    zone->virtualCamera = Create("ZoneCamera", go->transform());
    zone->virtualCamera->SetActive(false);
    zone->playerRollingTransform = Create("RollTo", go->transform())->transform();
    zone->playerRollingTransform->SetPosition(at + Vector3(0.f, 0.f, 2.f));
    zone->cameraActionProperties.playerTransform = Create("CopySpot", go->transform())->transform();
    zone->cameraActionProperties.playerTransform->SetPosition(at + Vector3(0.f, 0.f, 6.f));
    auto* statue = Create("Statue", go->transform());
    statue->transform()->SetPosition(at);
    statue->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* breaker = statue->AddComponent<StatueDestructionTrigger>();
    breaker->actionHandler = attack;
    // The cameras, the fire, the jump action, the obstacle and the pieces hang under the zone and
    // not under the statue's collider object. They can therefore show while that object is
    // switched off, as the break camera does when nobody presses the button.
    breaker->virtualCamera = Create("BreakCamera", go->transform());
    breaker->virtualCamera->SetActive(false);
    breaker->firParticles = Create("Fire", go->transform());
    breaker->firParticles->SetActive(false);
    breaker->jumpTriggerAction = Create("Jump", go->transform());
    breaker->jumpTriggerAction->SetActive(false);
    auto* obstacle = Create("Obstacle", go->transform());
    obstacle->SetActive(false);
    breaker->_navMeshObstacle.emplace_back(obstacle);
    auto* piece = Create("Piece", go->transform());
    piece->AddComponent<engine::BoxCollider>();
    auto* body = piece->AddComponent<engine::Rigidbody>();
    // A kinematic piece is held in place and ignores gravity. The tests read this flag to learn
    // whether the statue has broken.
    body->SetIsKinematic(true);
    breaker->statueRigidbody.emplace_back(body);
    breaker->statueHideData.emplace_back(Create("Whole", go->transform()));
    statue->SetActive(false);
    zone->statueProperties.statueMainCollider = statue;
    attack->statueTriggers.emplace_back(zone);
    return zone;
  }

  // Reaches the breaker through the collider object, also while that object is inactive, so a test
  // can look at its parts after the statue has been put out of use.
  StatueDestructionTrigger* Breaker(StatueTrigger* zone) {
    return zone->statueProperties.statueMainCollider->GetComponent<StatueDestructionTrigger>();
  }

  // The player's copy rolling into the statue.
  void Roll(StatueTrigger* zone) {
    // Calls the trigger handler directly, so the break happens at a known moment and doesn't
    // depend on the physics bringing two bodies together. The layer is what makes this collider
    // count as the roller.
    auto* roller = Create("Roller");
    roller->SetLayer(StatueDestructionTrigger::kRollerLayer);
    Breaker(zone)->OnTriggerEnter(roller->AddComponent<engine::BoxCollider>());
  }

  EnemyAI* monster = nullptr;
  MonsterAttackAction* attack = nullptr;
  DummyMonsterAI* dummy = nullptr;
  StatueTrigger* zoneA = nullptr;
  StatueTrigger* zoneB = nullptr;
  TimerButton* timer = nullptr;
};

// Zone B is entered first but zone A stands first in the handler's list, so A wins by its place
// there and not by the order of entry. Only A loses its collider; B stays ready for a later shot.
TEST_F(AttackTest, AZoneStayStartsTheShotOnceWithTheFirstActiveZone) {
  PlaceP1({0.f, 0.f, 5.f});
  zoneB->PerformAction(p1);
  zoneA->PerformAction(p1);
  Step(2);
  EXPECT_EQ(attack->currentTrigger.Get(), zoneA);
  EXPECT_FALSE(zoneA->boxCollider->enabled());
  EXPECT_TRUE(zoneB->boxCollider->enabled());
  EXPECT_TRUE(zoneA->virtualCamera->activeSelf());
  EXPECT_TRUE(zoneA->statueProperties.statueMainCollider->activeSelf());
  EXPECT_FALSE(p1->activeSelf());
  EXPECT_FALSE(monster->gameObject()->activeSelf());
  EXPECT_TRUE(attack->dummyPlayer->activeSelf());
  EXPECT_TRUE(attack->dummyEnemy->activeSelf());
  EXPECT_NEAR(engine::Vec3::Distance(attack->dummyPlayer->transform()->position(), {0.f, 0.f, 6.f}), 0.f, 1e-4f);
  // The enemy's copy may already have taken a short step towards its target, hence the wider
  // tolerance than for the player's copy.
  EXPECT_NEAR(engine::Vec3::Distance(attack->dummyEnemy->transform()->position(), {0.f, 0.f, -30.f}), 0.f, 0.5f);
  EXPECT_EQ(timer->playerRollingPoint.Get(), zoneA->playerRollingTransform.Get());
}

TEST_F(AttackTest, TheMonsterAsksForTheShotOncePerStay) {
  monster->gameObject()->SetActive(true);
  // With this reference empty the shot has no monster to hide, so the monster keeps updating and
  // could ask again. The player's copy then serves as the detector: once hidden by hand, it shows
  // again only if another shot starts.
  attack->originalEnemy = {};  // keep the monster thinking through the shot
  zoneA->PerformAction(p1);
  Step(2);
  ASSERT_TRUE(attack->dummyPlayer->activeSelf());
  attack->dummyPlayer->SetActive(false);
  Step(3);
  EXPECT_FALSE(attack->dummyPlayer->activeSelf()) << "still the same stay";
  // Leaving zone A ends the stay and lets the monster ask once more. A is still ahead of B in the
  // list, so B can be chosen only because A no longer counts as active.
  zoneA->PerformActionOnExit(p1);
  Step();
  attack->currentTrigger.Reset();
  zoneB->PerformAction(p1);
  Step(2);
  EXPECT_TRUE(attack->dummyPlayer->activeSelf()) << "a new stay in another zone";
  EXPECT_EQ(attack->currentTrigger.Get(), zoneB);
}

TEST_F(AttackTest, NoActiveZoneNoShot) {
  attack->OnCameraAction();
  EXPECT_FALSE(attack->currentTrigger);
  EXPECT_TRUE(p1->activeSelf());
  EXPECT_FALSE(attack->dummyPlayer->activeSelf());
}

// Follows one shot to its end. The copy covers its 30 units in 7.5 s at normal time, so ten
// seconds are ample for the panel and then for the slow motion. The button hides the panel and
// starts the roll; the statue breaks only when the roller touches it.
TEST_F(AttackTest, ARollBreaksTheStatueAtNormalTimeAndBringsTheCharactersBack) {
  zoneA->PerformAction(p1);
  attack->OnCameraAction();
  ASSERT_TRUE(RunUntil([&] { return timer->gameObject()->activeSelf(); }, 10));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "the panel shows at 12, before the slow motion";
  ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() < 1.f; }, 10));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  EXPECT_TRUE(dummy->animator->GetBool("canAttack"));
  timer->PerformActionWithinTime();
  EXPECT_TRUE(timer->buttonPressed);
  EXPECT_FALSE(timer->gameObject()->activeSelf());
  EXPECT_TRUE(attack->dummyPlayer->GetComponent<engine::Animator>()->GetBool("canRoll"));

  Roll(zoneA);
  // Normal time has to be back before the waits below: RunFor counts unscaled seconds, and at 0.3
  // the fire due after 3 s would take 10.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_TRUE(dummy->animator->GetBool("canDead"));
  EXPECT_FALSE(zoneA->virtualCamera->activeSelf());
  StatueDestructionTrigger* breaker = Breaker(zoneA);
  EXPECT_TRUE(breaker->virtualCamera->activeSelf());
  EXPECT_FALSE(breaker->statueRigidbody[0]->isKinematic());
  EXPECT_FALSE(breaker->statueHideData[0]->activeSelf());
  // The waits add up from the break: 2.95, then 3.05 for the fire at 3 s, 5.05 for the closing
  // shot at 5 s, and 6.05 for the return of the characters at 6 s.
  RunFor(2.95);
  EXPECT_FALSE(breaker->firParticles->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(breaker->firParticles->activeSelf());
  RunFor(2.0);  // t+5.05: the closing shot
  EXPECT_TRUE(breaker->jumpTriggerAction->activeSelf());
  EXPECT_FALSE(attack->currentTrigger);
  EXPECT_FALSE(monster->canEnemyFollowCentralPoint);
  EXPECT_FALSE(p1->activeSelf());
  RunFor(1.0);  // t+6.05
  EXPECT_TRUE(p1->activeSelf());
  EXPECT_TRUE(monster->gameObject()->activeSelf());
  EXPECT_TRUE(breaker->_navMeshObstacle[0]->activeSelf());
  EXPECT_FALSE(attack->dummyPlayer->activeSelf());
  // The monster comes back at its central point, z = -20, and not at z = -30 where the shot took
  // it away.
  EXPECT_NEAR(engine::Vec3::Distance(monster->transform()->position(), {0.f, 0.f, -20.f}), 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(Failed());
}

TEST_F(AttackTest, OnlyTheRollerLayerBreaksTheStatue) {
  zoneA->PerformAction(p1);
  attack->OnCameraAction();
  auto* other = Create("Other");
  Breaker(zoneA)->OnTriggerEnter(other->AddComponent<engine::BoxCollider>());
  EXPECT_TRUE(Breaker(zoneA)->statueRigidbody[0]->isKinematic());
}

// The panel is shown by hand, so its count starts here without the approach of the copy. The press
// comes a tenth of a second before the five-second limit, and the long wait afterwards would bring
// out a timeout that the press had failed to cancel.
TEST_F(AttackTest, APressAt4Point9SecondsRollsAndNeverFails) {
  zoneA->PerformAction(p1);
  attack->OnCameraAction();
  timer->gameObject()->SetActive(true);
  RunFor(4.9);
  timer->PerformActionWithinTime();
  RunFor(10.0);
  EXPECT_FALSE(LoggedPart("Button not pressed within time!"));
  EXPECT_FALSE(Failed());
}

TEST_F(AttackTest, NoPressRoarsAtThreeQuarterSpeedAndFailsThreeSecondsLater) {
  zoneA->PerformAction(p1);
  attack->OnCameraAction();
  dummy->SetEnabled(false);  // the copy has come within 5 already
  RunFor(0.2);                // past the level's start, which sets normal time
  engine::Time::SetTimeScale(0.3f);  // the copy came within 5
  timer->gameObject()->SetActive(true);
  // The timer runs on scaled time: five seconds at 0.3 take 5 / 0.3 = 16.67 s of RunFor, plus a
  // small margin.
  RunFor(5.0 / 0.3 + 0.05);
  ASSERT_TRUE(LoggedPart("Button not pressed within time!"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
  EXPECT_FALSE(zoneA->statueProperties.statueMainCollider->activeSelf()) << "the statue can no longer break";
  EXPECT_TRUE(Breaker(zoneA)->virtualCamera->activeSelf());
  EXPECT_TRUE(dummy->animator->GetBool("canRoar"));
  EXPECT_TRUE(attack->dummyPlayer->GetComponent<engine::Animator>()->GetBool("die"));
  EXPECT_FALSE(timer->gameObject()->activeSelf());
  // The failure is due three scaled seconds after the timeout, which at 0.75 is 3 / 0.75 = 4 s
  // here. With the margin already spent, the checks fall at about 3.95 and 4.10 s.
  RunFor(3.0 / 0.75 - 0.1);
  EXPECT_FALSE(Failed());
  RunFor(0.15);
  EXPECT_TRUE(Failed());
}

// Entering the zone is enough to bring out its statue, even before the handler is called. The kill
// zone must disable that collider at once, or a roll could still break the statue during the two
// seconds before the level fails.
TEST_F(AttackTest, TheKillZoneFailsTheLevelAndTakesTheWaitingStatuesCollider) {
  auto* kill = Create("KillZone")->AddComponent<MonterAttackTrigger>();
  zoneA->PerformAction(p1);
  auto* statueBox = zoneA->statueProperties.statueMainCollider->GetComponent<engine::BoxCollider>();
  kill->PerformAction(p1);
  EXPECT_FALSE(statueBox->enabled());
  RunFor(1.9);
  EXPECT_FALSE(Failed());
  RunFor(0.15);
  EXPECT_TRUE(Failed());
  EXPECT_FALSE(kill->gameObject()->activeSelf());
}

// There is no statue to look up here, and the missing one must not stop the failure from being
// scheduled.
TEST_F(AttackTest, TheKillZoneStillKillsWithNoZoneInUse) {
  auto* kill = Create("KillZone")->AddComponent<MonterAttackTrigger>();
  kill->PerformAction(p1);
  RunFor(2.05);
  EXPECT_TRUE(Failed());
}

// The count is static, so it outlives the level object and would carry over into the next attempt.
// Switching the level off and on stands for a fresh start, and the handler sits on that same
// object.
TEST_F(AttackTest, TheLitMirrorCountStartsAfreshWithTheLevel) {
  MonsterAttackAction::lightEnableIndexCount = 3;
  level->gameObject()->SetActive(false);
  level->gameObject()->SetActive(true);
  EXPECT_EQ(MonsterAttackAction::lightEnableIndexCount, 0);
}

class LeverTest : public MonsterWorld {
 protected:
  LeverTrigger* MakeLever(const char* name) {
    auto* go = Create(name);
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* lever = go->AddComponent<LeverTrigger>();
    lever->leverVirtualCamera = Create("LeverCam", go->transform());
    lever->leverVirtualCamera->SetActive(false);
    lever->virtualCameraOfMirror = Create("MirrorCam", go->transform());
    lever->virtualCameraOfMirror->SetActive(false);
    lever->playerTransformPoint = Create("Stand", go->transform())->transform();
    return lever;
  }
  // The whole lever sequence adds up to 15 s, from the pull to the point where the third lever
  // gives back control and the fourth begins the ending. Change the terms together with the waits
  // in the lever's routine.
  static constexpr double kLeverSeconds = 1 + 1 + 4 + 3 + 0.5 + 5.5;
};

TEST_F(LeverTest, TheThirdLeverReturnsAtOnceTheFourthAfterTheEndingTimeline) {
  auto* director = exit->AddComponent<engine::TimelineDirector>();
  director->SetDuration(6.0);
  director->SetPlayOnAwake(false);
  // Starting from 2 makes the next pull the third and the one after it the fourth. The count is
  // static, so the test sets it and doesn't rely on what ran before.
  MonsterAttackAction::lightEnableIndexCount = 2;
  LeverTrigger* third = MakeLever("Third");
  third->PerformAction(p1);
  EXPECT_FALSE(third->GetComponent<engine::BoxCollider>()->enabled()) << "each lever works once";
  RunFor(kLeverSeconds - 0.1);
  EXPECT_TRUE(third->virtualCameraOfMirror->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(third->virtualCameraOfMirror->activeSelf()) << "controls back, no timeline";
  EXPECT_EQ(MonsterAttackAction::lightEnableIndexCount, 3);
  EXPECT_FALSE(exit->activeSelf());

  LeverTrigger* fourth = MakeLever("Fourth");
  fourth->PerformAction(p1);
  RunFor(kLeverSeconds + 0.1);
  EXPECT_EQ(MonsterAttackAction::lightEnableIndexCount, 4);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_EQ(director->state(), engine::PlayState::Playing);
  EXPECT_TRUE(fourth->virtualCameraOfMirror->activeSelf()) << "the ending plays";
  // The ending takes 1.5 + 6 = 7.5 s after the lever's 15. A tenth of that has already passed, so
  // the checks fall 7.3 and 7.7 s into it, on either side of its end.
  RunFor(1.5 + 6.0 - 0.3);  // a scream 1.5 s in, then the timeline's length
  EXPECT_TRUE(fourth->virtualCameraOfMirror->activeSelf());
  RunFor(0.4);
  EXPECT_FALSE(fourth->virtualCameraOfMirror->activeSelf());
}

// The player touches the wall first, while the log holds no death message yet; in the other order
// the monster's message would spoil that check.
TEST_F(MonsterWorld, TheSpikedWallKillsTheMonsterOnly) {
  auto* wall = Create("Spikes")->AddComponent<SpikedWallHandler>();
  auto* playerBox = p1->AddComponent<engine::BoxCollider>();
  p1->SetTag("Player");
  wall->OnTriggerEnter(playerBox);
  EXPECT_FALSE(LoggedPart("Monster AI Die"));
  EnemyAI* monster = MakeMonster();
  wall->OnTriggerEnter(monster->gameObject()->AddComponent<engine::BoxCollider>());
  EXPECT_TRUE(LoggedPart("Monster AI Die"));
  EXPECT_FALSE(monster->enabled());
  Step(2);
  EXPECT_TRUE(monster->animator->GetCurrentState(0).IsName("Death"));
}

TEST_F(MonsterWorld, TheFireTrapLightsEachFlameWithItsColliderAndAnEmptySlotStillWaits) {
  auto* go = Create("FireTrap");
  // The trap stays off until its flame and collider lists are filled, so its routine starts with
  // both slots in place.
  go->SetActive(false);
  auto* trap = go->AddComponent<SequentialParticleActivator>();
  auto* flame = Create("Flame", go->transform());
  auto* system = flame->AddComponent<engine::ParticleSystem>();
  trap->_particleEffects = {flame, {}};
  for (int i = 0; i < 2; ++i) {
    auto* box = Create("Death", go->transform())->AddComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    trap->_deathCollider.emplace_back(box);
  }
  go->SetActive(true);
  Step();
  // delay 1: wait; flame 0 burns 1 s, fades 1 s, 1 s gap; slot 1 (empty) 1 s, 1 s gap; 1 s; again.
  RunFor(1.05);
  // With the first flame due at t = 1, the checks fall at 1.05, 3.05, 4.05 and 7.05. The third
  // lies within the empty slot's turn, from 4 to 5, when its collider has to stay off although the
  // list holds one for it.
  EXPECT_TRUE(system->isPlaying());
  EXPECT_TRUE(trap->_deathCollider[0]->enabled());
  RunFor(2.0);
  EXPECT_FALSE(trap->_deathCollider[0]->enabled());
  RunFor(1.0);
  EXPECT_FALSE(trap->_deathCollider[1]->enabled()) << "no flame, no collider";
  RunFor(3.0);  // t = 7.05: the next round's first flame
  EXPECT_TRUE(trap->_deathCollider[0]->enabled());
}

// Paths over the monster's ground: around a statue, and anew when a broken statue's obstacle shows.
TEST_F(MonsterWorld, TheChaseGoesAroundAStatueAndPlansAgainWhenAnObstacleShows) {
  auto* ground = Create("Ground");
  // The box is 1 high with its centre at -0.5, so the walkable top lies at y = 0, level with the
  // monster and the player.
  ground->transform()->SetPosition({0.f, -0.5f, 0.f});
  ground->AddComponent<engine::BoxCollider>()->SetSize({40.f, 1.f, 40.f});
  ground->AddComponent<engine::NavWalkable>();
  auto* statue = Create("Statue");
  statue->transform()->SetPosition({0.f, 1.5f, 0.f});
  statue->AddComponent<engine::NavObstacle>()->SetSize({4.f, 3.f, 1.f});
  EnemyAI* monster = MakeMonster({0.f, 0.f, -8.f});
  // The player is 16 units away, beyond the usual sight, and straight ahead along z so that no
  // turn comes first.
  monster->detectionRange = 20.f;
  PlaceP1({0.f, 0.f, 8.f});
  Step(3);
  ASSERT_TRUE(monster->_canChase);
  const auto corners = monster->_agent->pathCorners();
  // A straight path has just two corners, its start and its end. The statue spans x from -2 to 2,
  // so a way around it needs a corner at 2 or more on either side.
  ASSERT_GE(corners.size(), 3u) << "not straight through the statue";
  bool around = false;
  for (const auto& c : corners) around = around || std::abs(c.x) >= 2.f;
  EXPECT_TRUE(around);

  auto* shown = Create("BrokenStatue");
  shown->SetActive(false);
  // The first corner after the start becomes the centre of a 2 by 2 obstacle, so the old route
  // can't be kept. It begins inactive, and EnableNavMesh is what shows it.
  shown->transform()->SetPosition({corners[1].x, 1.5f, corners[1].z});  // on the way it took
  shown->AddComponent<engine::NavObstacle>()->SetSize({2.f, 3.f, 2.f});
  auto* breaker = Create("Breaker")->AddComponent<StatueDestructionTrigger>();
  breaker->_navMeshObstacle.emplace_back(shown);
  breaker->EnableNavMesh();
  Step(2);
  EXPECT_NE(monster->_agent->pathCorners(), corners) << "planned anew";
}

}  // namespace
}  // namespace game
