/*
 * Checks how Character keeps its health: clamping, damage, death, reset and the damage hook in
 * CharacterSystem. The fixture's listeners and one test's hook append to a single events list, so
 * the order of damage, death and hook can be compared as well as their number. Death is a state of
 * its own: reaching zero sets it, raising health again leaves it set, and ResetHealth clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/character/Character.h"
#include "engine/character/CharacterSystem.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class Health : public testing_support::SimWorld {
 protected:
  // ResetHealth comes after SetMaxHealth so the character starts full at the given maximum. Its
  // listeners write to the fixture's shared list, so several characters in one test would mix
  // their entries.
  Character* MakeCharacter(float maxHealth = 100.f) {
    auto* c = Create("Hero")->AddComponent<Character>();
    c->SetMaxHealth(maxHealth);
    c->ResetHealth();
    // The cast drops fractions, so 30.0 is recorded as "damage 30"; use whole amounts when
    // comparing events.
    c->onReceiveDamage.AddListener([this](float v) { events.push_back("damage " + std::to_string(int(v))); });
    c->onDead.AddListener([this] { events.push_back("dead"); });
    return c;
  }
  std::vector<std::string> events;
};

TEST_F(Health, WritesAreClampedToZeroAndTheMaximum) {
  struct Case {
    float start, change, expected;
  };
  // The second case would give 130 and is held at 100, the last would give -20 and is held at 0.
  // Each case gets a new character, so one that died cannot affect the next.
  for (Case c : {Case{50, 30, 80}, Case{50, 80, 100}, Case{50, -20, 30}, Case{50, -70, 0}}) {
    Character* ch = MakeCharacter();
    ch->SetCurrentHealth(c.start);
    ch->ChangeHealth(c.change);
    EXPECT_FLOAT_EQ(ch->currentHealth(), c.expected) << c.start << " + " << c.change;
  }
  Character* ch = MakeCharacter();
  ch->SetCurrentHealth(250.f);
  EXPECT_FLOAT_EQ(ch->currentHealth(), 100.f);
  ch->SetMaxHealth(40.f);
  EXPECT_FLOAT_EQ(ch->currentHealth(), 40.f) << "a lower maximum pulls the health down";
}

TEST_F(Health, DamageTakesHealthRaisesItsEventsAndKillsOnceAtZero) {
  Character* ch = MakeCharacter();
  ch->TakeDamage(Damage(30.f));
  EXPECT_FLOAT_EQ(ch->currentHealth(), 70.f);
  EXPECT_FALSE(ch->isDead());
  // A hit of 90 meets the 70 that is left.
  ch->TakeDamage(Damage(90.f));
  EXPECT_FLOAT_EQ(ch->currentHealth(), 0.f);
  EXPECT_TRUE(ch->isDead());
  // The damage event reports what was actually taken, then the death follows.
  EXPECT_EQ(events, (std::vector<std::string>{"damage 30", "damage 70", "dead"}));
  ch->TakeDamage(Damage(10.f));
  ch->SetCurrentHealth(0.f);
  EXPECT_EQ(events.size(), 3u) << "a dead character takes no damage and does not die again";
}

TEST_F(Health, SettingHealthToZeroKillsAndResetBringsBackToLife) {
  Character* ch = MakeCharacter();
  ch->SetCurrentHealth(0.f);
  EXPECT_TRUE(ch->isDead());
  // A direct write to zero raises the death event without a damage event.
  EXPECT_EQ(events, (std::vector<std::string>{"dead"}));
  ch->SetCurrentHealth(50.f);
  EXPECT_TRUE(ch->isDead()) << "health alone does not revive";
  ch->ResetHealth();
  EXPECT_FALSE(ch->isDead());
  EXPECT_FLOAT_EQ(ch->currentHealth(), 100.f);
  ch->TakeDamage(Damage(100.f));
  EXPECT_TRUE(ch->isDead());
  // The second death is possible only because ResetHealth cleared the first.
  EXPECT_EQ(std::count(events.begin(), events.end(), "dead"), 2);
}

TEST_F(Health, TheDamageTakenHookRunsAfterTheHitWithTheHealthAlreadyApplied) {
  Character* ch = MakeCharacter();
  GameObject* spikes = Create("Spikes");
  float seenHealth = -1.f;
  GameObject* seenSender = nullptr;
  int calls = 0;
  // The hook is set for the system and not for one character, so it is told who was hit.
  CharacterSystem::SetDamageTakenHook([&](Character& who, const Damage& d) {
    ++calls;
    EXPECT_EQ(&who, ch);
    seenHealth = who.currentHealth();
    seenSender = d.sender.Get();
    events.push_back("hook");
  });
  ch->TakeDamage(Damage(100.f, spikes));
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(seenHealth, 0.f);
  EXPECT_EQ(seenSender, spikes);
  EXPECT_EQ(events, (std::vector<std::string>{"damage 100", "dead", "hook"}));
  // Revives first, because a dead character takes no damage. Without this the next hit would leave
  // calls at 1 even with the hook still in place.
  ch->ResetHealth();
  CharacterSystem::SetDamageTakenHook(nullptr);
  ch->TakeDamage(Damage(5.f));
  EXPECT_EQ(calls, 1) << "a removed hook is not called";
}

TEST_F(Health, AThrowingHookIsLoggedAndTheHitStands) {
  Character* ch = MakeCharacter();
  // The exception must be caught inside TakeDamage, or it would end the test body here. Health at
  // 90 shows the damage was kept.
  CharacterSystem::SetDamageTakenHook([](Character&, const Damage&) { throw std::runtime_error("boom"); });
  ch->TakeDamage(Damage(10.f));
  EXPECT_FLOAT_EQ(ch->currentHealth(), 90.f);
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(LoggedPart("boom"));
}

}  // namespace

}  // namespace engine
