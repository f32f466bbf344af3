// The whole acceptance table of the trigger handler, case by case.
#include <gtest/gtest.h>

#include <string>

#include "game/Gameplay/Triggers/TriggerDispatch.h"

namespace game {
namespace {

using Who = PlayerPerformTriggerAction;
using How = TriggerAction;
using O = EntryOutcome;

// The flags read: is player 1, is player 2, is under control. Exactly one of the first two is set
// in each of the four constants.
constexpr DispatchingPlayer kP1Controlled{true, false, true};
constexpr DispatchingPlayer kP1Idle{true, false, false};
constexpr DispatchingPlayer kP2Controlled{false, true, true};
constexpr DispatchingPlayer kP2Idle{false, true, false};

struct EntryCase {
  const char* name;
  Who who;
  How how;
  DispatchingPlayer player;
  // The latch, set in the rows named WhileCarrying. It holds back a button binding but not an
  // automatic action: Player_1 with a latched button gives Nothing, with a latched AutoAction it
  // gives Act.
  bool isTriggered;
  O expected;
};

class EntryTable : public ::testing::TestWithParam<EntryCase> {};

// The decision is a plain function of four values, so no scene or frame is needed; a new rule is
// covered by adding a row.
TEST_P(EntryTable, Decides) {
  const EntryCase& c = GetParam();
  EXPECT_EQ(DecideEntry(c.who, c.how, c.player, c.isTriggered), c.expected);
}

// The selection is weighed first. Both ignores control, so idle player 2 still gets BindButton;
// Player_1 and Player_2 demand the right character under control; None skips the action and the
// latch and gives Act. The last argument turns each row's name into the test name, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryTable,
    ::testing::Values(
        // Both: either character, controlled or not.
        EntryCase{"BothButtonControlled", Who::Both, How::GetButtonDown, kP1Controlled, false, O::BindButton},
        EntryCase{"BothButtonNotControlled", Who::Both, How::GetButtonDown, kP2Idle, false, O::BindButton},
        EntryCase{"BothButtonWhileCarrying", Who::Both, How::GetButtonDown, kP1Controlled, true, O::Nothing},
        EntryCase{"BothAutoWhileCarrying", Who::Both, How::AutoAction, kP2Idle, true, O::Act},
        EntryCase{"BothNone", Who::Both, How::None, kP1Controlled, false, O::Nothing},
        // One character: only that one, only while controlled.
        EntryCase{"P1ButtonByP1Controlled", Who::Player_1, How::GetButtonDown, kP1Controlled, false, O::BindButton},
        EntryCase{"P1ButtonByP1WhileCarrying", Who::Player_1, How::GetButtonDown, kP1Controlled, true, O::Nothing},
        EntryCase{"P1AutoByP1Controlled", Who::Player_1, How::AutoAction, kP1Controlled, true, O::Act},
        EntryCase{"P1ByP1NotControlled", Who::Player_1, How::AutoAction, kP1Idle, false, O::Nothing},
        EntryCase{"P1ByP2Controlled", Who::Player_1, How::GetButtonDown, kP2Controlled, false, O::Nothing},
        EntryCase{"P1NoneByP1Controlled", Who::Player_1, How::None, kP1Controlled, false, O::Nothing},
        EntryCase{"P2ButtonByP2Controlled", Who::Player_2, How::GetButtonDown, kP2Controlled, false, O::BindButton},
        EntryCase{"P2AutoByP2Controlled", Who::Player_2, How::AutoAction, kP2Controlled, false, O::Act},
        EntryCase{"P2ByP2NotControlled", Who::Player_2, How::GetButtonDown, kP2Idle, false, O::Nothing},
        EntryCase{"P2ByP1Controlled", Who::Player_2, How::AutoAction, kP1Controlled, false, O::Nothing},
        // None: acts at once for anyone, whatever the action, latch or not.
        EntryCase{"NoneButtonNotControlled", Who::None, How::GetButtonDown, kP2Idle, false, O::Act},
        EntryCase{"NoneButtonWhileCarrying", Who::None, How::GetButtonDown, kP1Controlled, true, O::Act},
        EntryCase{"NoneNone", Who::None, How::None, kP1Idle, false, O::Act}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

struct ExitCase {
  const char* name;
  Who who;
  DispatchingPlayer player;
  // Whether the character named by the trigger is controlled, kept apart from the one leaving. In
  // P2ByP1 it is true while idle player 1 leaves, and the exit still does not apply.
  bool namedIsControlled;
  bool expected;
};

class ExitTable : public ::testing::TestWithParam<ExitCase> {};

// Exit knows neither action kind nor latch: who leaves, whom the trigger names and who is
// controlled settle it.
TEST_P(ExitTable, Decides) {
  const ExitCase& c = GetParam();
  EXPECT_EQ(ExitApplies(c.who, c.player, c.namedIsControlled), c.expected);
}

// Both lets even an idle character exit. None is the reverse of its entry rule: it acts at once on
// the way in, yet its exit does not apply even for a controlled player 1, so such a trigger gets
// no exit call to undo its action.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitTable,
    ::testing::Values(ExitCase{"BothAnyone", Who::Both, kP2Idle, true, true},
                      ExitCase{"P1ByP1Controlled", Who::Player_1, kP1Controlled, true, true},
                      ExitCase{"P1ByP1NotControlled", Who::Player_1, kP1Idle, false, false},
                      ExitCase{"P1ByP2", Who::Player_1, kP2Controlled, false, false},
                      ExitCase{"P2ByP2Controlled", Who::Player_2, kP2Controlled, true, true},
                      ExitCase{"P2ByP1", Who::Player_2, kP1Idle, true, false},
                      ExitCase{"NoneNeverExits", Who::None, kP1Controlled, true, false}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
