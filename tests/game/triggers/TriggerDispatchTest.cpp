// The whole acceptance table of the trigger handler, case by case.
#include <gtest/gtest.h>

#include <string>

#include "game/Gameplay/Triggers/TriggerDispatch.h"

namespace game {
namespace {

using W = PlayerPerformTriggerAction;
using H = TriggerAction;
using O = EntryOutcome;

constexpr DispatchingPlayer kP1Controlled{true, false, true};
constexpr DispatchingPlayer kP1Idle{true, false, false};
constexpr DispatchingPlayer kP2Controlled{false, true, true};
constexpr DispatchingPlayer kP2Idle{false, true, false};

struct EntryCase {
  const char* name;
  W who;
  H how;
  DispatchingPlayer player;
  bool isTriggered;
  O expected;
};

class EntryTable : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryTable, Decides) {
  const EntryCase& c = GetParam();
  EXPECT_EQ(DecideEntry(c.who, c.how, c.player, c.isTriggered), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryTable,
    ::testing::Values(
        // Both: either character, controlled or not.
        EntryCase{"BothButtonControlled", W::Both, H::GetButtonDown, kP1Controlled, false, O::BindButton},
        EntryCase{"BothButtonNotControlled", W::Both, H::GetButtonDown, kP2Idle, false, O::BindButton},
        EntryCase{"BothButtonWhileCarrying", W::Both, H::GetButtonDown, kP1Controlled, true, O::Nothing},
        EntryCase{"BothAutoWhileCarrying", W::Both, H::AutoAction, kP2Idle, true, O::Act},
        EntryCase{"BothNone", W::Both, H::None, kP1Controlled, false, O::Nothing},
        // One character: only that one, only while controlled.
        EntryCase{"P1ButtonByP1Controlled", W::Player_1, H::GetButtonDown, kP1Controlled, false, O::BindButton},
        EntryCase{"P1ButtonByP1WhileCarrying", W::Player_1, H::GetButtonDown, kP1Controlled, true, O::Nothing},
        EntryCase{"P1AutoByP1Controlled", W::Player_1, H::AutoAction, kP1Controlled, true, O::Act},
        EntryCase{"P1ByP1NotControlled", W::Player_1, H::AutoAction, kP1Idle, false, O::Nothing},
        EntryCase{"P1ByP2Controlled", W::Player_1, H::GetButtonDown, kP2Controlled, false, O::Nothing},
        EntryCase{"P1NoneByP1Controlled", W::Player_1, H::None, kP1Controlled, false, O::Nothing},
        EntryCase{"P2ButtonByP2Controlled", W::Player_2, H::GetButtonDown, kP2Controlled, false, O::BindButton},
        EntryCase{"P2AutoByP2Controlled", W::Player_2, H::AutoAction, kP2Controlled, false, O::Act},
        EntryCase{"P2ByP2NotControlled", W::Player_2, H::GetButtonDown, kP2Idle, false, O::Nothing},
        EntryCase{"P2ByP1Controlled", W::Player_2, H::AutoAction, kP1Controlled, false, O::Nothing},
        // None: acts at once for anyone, whatever the action, latch or not.
        EntryCase{"NoneButtonNotControlled", W::None, H::GetButtonDown, kP2Idle, false, O::Act},
        EntryCase{"NoneButtonWhileCarrying", W::None, H::GetButtonDown, kP1Controlled, true, O::Act},
        EntryCase{"NoneNone", W::None, H::None, kP1Idle, false, O::Act}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

struct ExitCase {
  const char* name;
  W who;
  DispatchingPlayer player;
  bool namedIsControlled;
  bool expected;
};

class ExitTable : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitTable, Decides) {
  const ExitCase& c = GetParam();
  EXPECT_EQ(ExitApplies(c.who, c.player, c.namedIsControlled), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitTable,
    ::testing::Values(ExitCase{"BothAnyone", W::Both, kP2Idle, true, true},
                      ExitCase{"P1ByP1Controlled", W::Player_1, kP1Controlled, true, true},
                      ExitCase{"P1ByP1NotControlled", W::Player_1, kP1Idle, false, false},
                      ExitCase{"P1ByP2", W::Player_1, kP2Controlled, false, false},
                      ExitCase{"P2ByP2Controlled", W::Player_2, kP2Controlled, true, true},
                      ExitCase{"P2ByP1", W::Player_2, kP1Idle, true, false},
                      ExitCase{"NoneNeverExits", W::None, kP1Controlled, true, false}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
