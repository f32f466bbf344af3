/*
 * Builds small scenes of probes and objects in code, gives them to a start-order manager or a
 * toggle manager, and runs simulated time to see what comes on and when. The manager's lists are
 * filled after it is added but before the first step, so they are complete when frames begin to
 * run. A probe keeps the time of its switch-ons, so two components can be compared by exact moment
 * and not just by state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/Services/Startup/OrderOfExecutionManager.h"
#include "game/Services/Startup/ToggleManager.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using game::ConditionType;
using game::OrderOfExecutionManager;

// Notes the time of each switch-on.
class Probe : public engine::Script {
 public:
  std::vector<double> enabledAt;
  void OnEnable() override { enabledAt.push_back(engine::Time::timeAsDouble()); }
  static void Bind(engine::ClassBinder<Probe>&) {}
};

class StartOrder : public startup_test::StartupWorld {
 protected:
  Probe* MakeProbe(const std::string& name) { return Create(name)->AddComponent<Probe>(); }
  OrderOfExecutionManager* MakeManager() { return Create("Order")->AddComponent<OrderOfExecutionManager>(); }
};

TEST_F(StartOrder, ComponentsComeOnInOrderWithTheirDelaysAddingUpThenObjects) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  Probe* c = MakeProbe("C");
  engine::GameObject* x = Create("X");
  engine::GameObject* y = Create("Y");
  auto* m = MakeManager();
  // A comes on at once, B waits 1 s, and C, without a delay of its own, follows B at the same
  // moment. The objects start 0.1 s later and X adds 0.5 s, so X is due at about 1.6 s: still off
  // at 1.55 s, on at 1.75 s.
  m->scriptOrder = {{a, ConditionType::OnStart, 0}, {b, ConditionType::OnDelay, 1}, {c, ConditionType::OnStart, 0}};
  m->objectOrder = {{x, ConditionType::OnDelay, 0.5f}, {y, ConditionType::OnStart, 0}};
  Step(2);
  EXPECT_TRUE(a->enabled());
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(c->enabled()) << "A and C are not on together before 1 s";
  EXPECT_FALSE(x->activeSelf());
  RunFor(1.05);
  ASSERT_TRUE(c->enabled());
  ASSERT_EQ(b->enabledAt.size(), 2u);  // once in the scene, once from the manager
  EXPECT_DOUBLE_EQ(b->enabledAt.back(), c->enabledAt.back());
  RunFor(0.5);
  EXPECT_FALSE(x->activeSelf()) << "objects come 0.1 s after the components, then their own delay";
  RunFor(0.2);
  EXPECT_TRUE(x->activeSelf());
  EXPECT_TRUE(y->activeSelf());
}

TEST_F(StartOrder, EmptyListsStillRunTheObjectStep) {
  auto* m = MakeManager();
  Step(2);
  EXPECT_TRUE(m->enabled());
  RunFor(0.2);
  EXPECT_FALSE(Errors());
}

TEST_F(StartOrder, AnUnknownConditionLeavesItsComponentOff) {
  Probe* a = MakeProbe("A");
  auto* m = MakeManager();
  m->scriptOrder = {{a, static_cast<ConditionType>(7), 0}};
  RunFor(1);
  EXPECT_FALSE(a->enabled());
}

TEST_F(StartOrder, TimeScaleZeroHoldsTheDelays) {
  Probe* b = MakeProbe("B");
  engine::GameObject* x = Create("X");
  auto* m = MakeManager();
  m->scriptOrder = {{b, ConditionType::OnDelay, 0.5f}};
  m->objectOrder = {{x, ConditionType::OnStart, 0}};
  engine::Time::SetTimeScale(0);
  RunFor(3);
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(x->activeSelf());
  engine::Time::SetTimeScale(1);
  // With time running again, B needs 0.5 s and the object step 0.1 s more, so 0.7 s covers both.
  RunFor(0.7);
  EXPECT_TRUE(b->enabled());
  EXPECT_TRUE(x->activeSelf());
}

TEST_F(StartOrder, AToggleButtonFlipsItsTargetAndTwiceLeavesItAsItWas) {
  auto* button = Create("Button")->AddComponent<engine::Button>();
  auto* unbound = Create("Unbound")->AddComponent<engine::Button>();
  engine::GameObject* target = Create("Target");
  auto* toggles = Create("Toggles")->AddComponent<game::ToggleManager>();
  // The second pair has no target, so pressing its button must neither fail nor touch the first
  // pair's target.
  toggles->togglePairs = {{button, target}, {unbound, nullptr}};
  Step(2);
  button->onClick.Invoke();
  EXPECT_FALSE(target->activeSelf());
  button->onClick.Invoke();
  EXPECT_TRUE(target->activeSelf());
  unbound->onClick.Invoke();
  EXPECT_TRUE(target->activeSelf());
}

}  // namespace
