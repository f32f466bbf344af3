/*
 * Checks who gets hurt by a damaging object, by how much, and in which order the two damage hooks
 * run. The fixture hangs both hooks on the character system and lets them append to one list of
 * texts, so a single comparison covers order, names and amounts. Tests then bring a trigger or a
 * falling body into contact and step the physics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/character/CharacterSystem.h"
#include "engine/character/DamagingObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/character/CharacterFixture.h"

namespace engine {
using character_test::CharacterFixture;

namespace {

class Damaging : public CharacterFixture {
 protected:
  Damaging() {
    CharacterSystem::SetDamageTakenHook([this](Character& c, const Damage& d) {
      // Health is read after the damage came off: 100 - 25 gives the text 75.
      calls.push_back("taken " + c.name() + " " + std::to_string(int(c.currentHealth())) + " from " +
                      (d.sender ? d.sender->name() : std::string("none")));
    });
    CharacterSystem::SetDamageAppliedHook([this](GameObject* hit, const Damage& d) {
      calls.push_back("applied " + (hit ? hit->name() : std::string("none")) + " " + std::to_string(int(d.damageValue)));
    });
  }
  DamagingObject* Spikes(const Vector3& at, std::vector<std::string> tags = {}) {
    BoxCollider* box = testing_support::MakeBlock("Spikes", at + Vector3(0.f, 2.f, 0.f), {1.f, 2.f, 1.f});
    box->SetIsTrigger(true);
    auto* d = box->gameObject()->AddComponent<DamagingObject>();
    d->SetDamage(Damage(25.f));
    d->SetTags(std::move(tags));
    return d;
  }
  std::vector<std::string> calls;
};

TEST_F(Damaging, ATriggerHurtsTheCharacterThenBothHooksRunInOrder) {
  Spikes({0.f, 0.f, 3.f}, {"Player"});
  Steps(2);
  EXPECT_TRUE(calls.empty());
  // Nothing was logged while the hero stood apart; moving him into the trigger is what sets the
  // damage off.
  hero->transform()->SetPosition({0.f, 0.f, 3.f});
  Steps(2);
  EXPECT_FLOAT_EQ(hero->currentHealth(), 75.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"taken Hero 75 from Spikes", "applied Hero 25"}));
}

TEST_F(Damaging, TheTagFilterKeepsOthersSafe) {
  Spikes({0.f, 0.f, 0.f}, {"Enemy"});
  // The hero stands in the trigger from the start, but his tag is not in the list, so neither hook
  // runs.
  Steps(3);
  EXPECT_FLOAT_EQ(hero->currentHealth(), 100.f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Damaging, AnObjectThatIsNoCharacterStillReachesTheAppliedHook) {
  // An empty tag list lets anything through, the crate included.
  Spikes({5.f, 0.f, 0.f});
  BoxCollider* crate = testing_support::MakeBlock("Crate", {5.f, 0.6f, 0.f}, {0.5f, 0.5f, 0.5f});
  // Without gravity the crate stays inside the trigger.
  crate->gameObject()->AddComponent<Rigidbody>()->SetUseGravity(false);
  Steps(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"applied Crate 25"}));
}

TEST_F(Damaging, ACollisionHurtsWhenTheMethodSaysCollision) {
  GameObject* rock = Create("Rock");
  rock->transform()->SetPosition({0.f, 2.6f, 0.f});
  rock->AddComponent<SphereCollider>()->SetRadius(0.3f);
  rock->AddComponent<Rigidbody>();
  auto* d = rock->AddComponent<DamagingObject>();
  d->SetMethod(DamageMethod::OnCollisionEnter);
  d->SetDamage(Damage(40.f));
  // Waiting ends at the first entry, yet both are compared below, so the two hooks must run within
  // the same step.
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 2.0));
  EXPECT_FLOAT_EQ(hero->currentHealth(), 60.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"taken Hero 60 from Rock", "applied Hero 40"}));
}

}  // namespace

}  // namespace engine
