/*
 * Pins down how a panel's show state, its active flag, the visibility event and the completion
 * callback move together through Show and Hide. The probe panel logs its hooks in calls, while the
 * fixture gathers events and completed from the panels it sets up, so a test can compare these
 * records after each step. Without an animation everything ends inside the call; with one, RunFor
 * has to advance the simulated clock before the end state appears.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/UI/UIBaseState.h"
#include "tests/support/SimWorld.h"

using game::ShowState;
using game::UIBaseState;

namespace {

// Records the hooks and the visibility events.
class ProbePanel : public UIBaseState {
 public:
  std::vector<std::string> calls;
  void OnShowCompleted() override { calls.push_back("showCompleted"); }
  void OnHideCompleted() override { calls.push_back("hideCompleted"); }
  void OnEnable() override {
    // Logged before the base handler runs, so the entry holds the state exactly as a switch-on
    // handler finds it.
    calls.push_back("on(" + std::to_string(static_cast<int>(CurrentShowState())) + ")");
    UIBaseState::OnEnable();
  }
  void OnDisable() override {
    calls.push_back("off");
    UIBaseState::OnDisable();
  }
};

class Panels : public testing_support::SimWorld {
 protected:
  // Returns a panel with an empty call log. The clear comes last because switching the object off
  // here already logs entries that belong to setup.
  ProbePanel* MakePanel(bool startOn = false) {
    auto* go = Create("Panel");
    auto* p = go->AddComponent<ProbePanel>();
    // Panels made in one test share the events list, so an empty list speaks for all of them.
    p->ShowStateChanged.Subscribe([this](engine::Object*, bool v) { events.push_back(v); });
    if (!startOn) go->SetActive(false);
    p->calls.clear();
    return p;
  }
  std::vector<bool> events;
  int completed = 0;
  // The counter is never reset within a test, so a completed Show followed by a completed Hide
  // gives 2.
  UIBaseState::Callback Count() {
    return [this] { ++completed; };
  }
};

TEST_F(Panels, ShowAndHideWithoutAnimationFinishInsideTheCall) {
  ProbePanel* p = MakePanel();
  p->Show(false, Count());
  EXPECT_EQ(p->CurrentShowState(), ShowState::Show);
  EXPECT_TRUE(p->Showing());
  EXPECT_EQ(completed, 1);
  // The switch-on handler ran while the state still read the old value (Hide).
  EXPECT_EQ(p->calls, (std::vector<std::string>{"on(0)", "showCompleted"}));
  p->calls.clear();
  p->Hide(false, Count());
  EXPECT_EQ(p->CurrentShowState(), ShowState::Hide);
  EXPECT_FALSE(p->Showing());
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(p->calls, (std::vector<std::string>{"off"}));  // no OnHideCompleted without animation
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

// No animator or UiAnimation is attached, so asking for animation must not leave the panel waiting
// in an animation state.
TEST_F(Panels, AnimateWithNoAnimationShowsAtOnce) {
  ProbePanel* p = MakePanel();
  p->Show(true, Count());
  EXPECT_EQ(p->CurrentShowState(), ShowState::Show);
  EXPECT_EQ(completed, 1);
  p->Hide(true, Count());
  EXPECT_EQ(p->CurrentShowState(), ShowState::Hide);
  EXPECT_EQ(completed, 2);
}

TEST_F(Panels, ShowOnAPanelAlreadyOnDoesNothingEvenInStateHide) {
  ProbePanel* p = MakePanel(true);
  ASSERT_EQ(p->CurrentShowState(), ShowState::Hide);
  // The active flag decides here, not the state: the object is on, so the call is dropped along
  // with its callback, although the state still reads Hide.
  p->Show(false, Count());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(p->CurrentShowState(), ShowState::Hide);
  ProbePanel* off = MakePanel();
  // The mirror case: hiding a panel that is off drops the callback too, so a caller cannot rely on
  // it after an ignored call.
  off->Hide(false, Count());
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(Panels, UiAnimationRunsOnRealTimeAndExitKeepsThePanelVisibleUntilItEnds) {
  ProbePanel* p = MakePanel();
  auto* a = p->gameObject()->AddComponent<engine::UiAnimation>();
  a->SetIntroDuration(0.5f);
  a->SetOutroDuration(0.5f);
  engine::Time::SetTimeScale(0);  // a paused game still animates its panels
  p->Show(true, Count());
  EXPECT_EQ(p->CurrentShowState(), ShowState::ShowAnimation);
  EXPECT_TRUE(p->Showing());
  // RunFor counts unscaled seconds, so time scale 0 does not hold it up, and 0.6 is enough to pass
  // the 0.5 second intro.
  RunFor(0.6);
  EXPECT_EQ(p->CurrentShowState(), ShowState::Show);
  EXPECT_EQ(completed, 1);
  p->calls.clear();
  p->Hide(true, Count());
  EXPECT_EQ(p->CurrentShowState(), ShowState::HideAnimation);
  EXPECT_TRUE(p->Showing());
  p->Show(true, Count());  // still on while the exit plays: ignored
  RunFor(0.6);
  EXPECT_EQ(p->CurrentShowState(), ShowState::Hide);
  EXPECT_FALSE(p->Showing());
  // One completion from the first Show and one from the Hide; had the ignored Show counted, this
  // would be 3.
  EXPECT_EQ(completed, 2);
  // The object goes off before the hook runs, so OnHideCompleted already sees a panel that is
  // switched off.
  EXPECT_EQ(p->calls, (std::vector<std::string>{"off", "hideCompleted"}));
  EXPECT_EQ(events, (std::vector<bool>{true, false}));  // never for the animation steps
}

TEST_F(Panels, AnimatorStatesDriveTheCompletionAndSwitchingOffDropsIt) {
  ProbePanel* p = MakePanel();
  auto* animator = p->gameObject()->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::FromText(R"({"layers": [{"name": "Base", "states": [
      {"name": "Idle"}, {"name": "Show", "length": 0.5}, {"name": "Hide", "length": 0.5}]}]})"));
  p->anim = animator;
  p->Show(true, Count());
  EXPECT_EQ(p->CurrentShowState(), ShowState::ShowAnimation);
  // 0.3 seconds falls inside the 0.5 second Show state; the next 0.4 brings the total to 0.7, past
  // its end.
  RunFor(0.3);
  EXPECT_EQ(completed, 0);
  RunFor(0.4);
  EXPECT_EQ(p->CurrentShowState(), ShowState::Show);
  EXPECT_EQ(completed, 1);
  p->Hide(true, Count());
  Step();
  p->gameObject()->SetActive(false);  // by other means: the wait stops with the object
  p->gameObject()->SetActive(true);
  // Twice the length of the Hide state, so a wait that had survived the switch-off would have
  // finished by now. Instead the state stays at HideAnimation and the callback is lost.
  RunFor(1.0);
  EXPECT_EQ(p->CurrentShowState(), ShowState::HideAnimation);
  EXPECT_EQ(completed, 1);
}

TEST_F(Panels, DependObjectsFollowThePanelAndEmptyEntriesAreSkipped) {
  ProbePanel* p = MakePanel();
  auto* a = Create("A");
  auto* gone = Create("Gone");
  auto* b = Create("B");
  a->SetActive(false);
  b->SetActive(false);
  // The destroyed and the empty entry both stand before B, so B only follows the panel if the loop
  // carries on past them.
  p->dependObjects = {engine::Ref<engine::GameObject>(a), engine::Ref<engine::GameObject>(gone), {},
                      engine::Ref<engine::GameObject>(b)};
  engine::Object::DestroyImmediate(gone);
  p->Show(false);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  p->Hide(false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(Panels, ShowingUnderAnInactiveParentSetsTheOwnFlag) {
  // Built by hand because MakePanel takes no parent.
  auto* parent = Create("Canvas");
  auto* go = Create("Panel", parent->transform());
  auto* p = go->AddComponent<ProbePanel>();
  go->SetActive(false);
  parent->SetActive(false);
  p->Show(false);
  // Showing reports the object's own flag, so it is true even though the inactive parent keeps the
  // panel out of the active hierarchy.
  EXPECT_TRUE(p->Showing());
  EXPECT_FALSE(go->activeInHierarchy());
}

TEST_F(Panels, WritingTheSameStateDoesNothingEvenIfTheFlagDisagrees) {
  ProbePanel* p = MakePanel(true);  // on, state Hide
  // A repeated state returns early; otherwise writing Hide would have switched the object off.
  p->SetCurrentShowState(ShowState::Hide);
  EXPECT_TRUE(p->Showing());
  p->SetCurrentShowState(ShowState::HideAnimation);
  EXPECT_TRUE(p->Showing());  // HideAnimation never changes the flag
  // The detour through HideAnimation makes this a real change of state, so now the flag follows.
  p->SetCurrentShowState(ShowState::Hide);
  EXPECT_FALSE(p->Showing());
}

}  // namespace
