/*
 * Covers small engine services: random numbers, object queries, events and the list of engine
 * systems. The event and system tests share one concern, which is changing a collection while it
 * is being walked. A handler removed during a call must not run, and a system added during a phase
 * must not disturb those already there.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Random.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/SimWorld.h"

namespace {

class Misc : public testing_support::SimWorld {};

TEST_F(Misc, RandomIsReproducibleAndRangesHaveTheirBounds) {
  engine::Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 1000));
  engine::Random::InitState(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), first[static_cast<size_t>(i)]);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(engine::Random::Range(-2, 3));
  // The range -2 to 3 gives five values. With 2000 draws, missing one of them by chance is
  // practically impossible.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));  // the maximum is excluded
  // An empty range gives back its minimum.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  for (int i = 0; i < 2000; ++i) {
    float f = engine::Random::Range(1.f, 2.f);
    EXPECT_GE(f, 1.f);
    EXPECT_LE(f, 2.f);
  }
}

TEST_F(Misc, FindObjectsOfTypeWalksEveryLoadedSceneInHierarchyOrder) {
  auto* a = Create("A")->AddComponent<core_test::Probe>();
  auto* parent = Create("P");
  auto* b = Create("B", parent->transform())->AddComponent<core_test::Probe>();
  auto* kept = Create("Kept")->AddComponent<core_test::Probe>();
  engine::Object::DontDestroyOnLoad(kept);
  parent->SetActive(false);
  // B is left out because its parent is inactive. Kept is still found, last, after being marked to
  // survive scene loads.
  EXPECT_EQ(engine::Object::FindObjectsOfType<core_test::Probe>(), (std::vector<core_test::Probe*>{a, kept}));
  EXPECT_EQ(engine::Object::FindObjectsOfType<core_test::Probe>(true),
            (std::vector<core_test::Probe*>{a, b, kept}));
  EXPECT_EQ(engine::Object::FindObjectOfType<core_test::Probe>(), a);
}

TEST_F(Misc, EventHandlersCanUnsubscribeWhileRaisingAndExceptionsStayInside) {
  engine::Event<int> ev;
  std::vector<std::string> calls;
  // Declared ahead of the first handler, which captures it by reference; the real handle is
  // assigned only after that handler is subscribed.
  engine::EventHandle second = 0;
  ev.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    ev.Unsubscribe(second);
  });
  second = ev.Subscribe([&](int) { calls.push_back("second"); });
  ev.Subscribe([&](int) { throw std::runtime_error("handler failed"); });
  ev.Subscribe([&](int) { calls.push_back("last"); });
  ev.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "last"}));
  EXPECT_TRUE(LoggedPart("handler failed"));
  // Four handlers were subscribed and one removed; the one that throws stays subscribed.
  EXPECT_EQ(ev.SubscriberCount(), 3);
}

}  // namespace

namespace {

struct CountingSystem : engine::EngineSystem {
  int tweens = 0;
  // Sorting in front shifts Creator one place along while the phase is running. A walk that simply
  // went on by index would then call Creator a second time.
  int Order() const override { return -10; }  // sorts before the system that creates it
  void OnTweens() override { ++tweens; }
};

struct Creator : engine::EngineSystem {
  int tweens = 0;
  void OnTweens() override {
    ++tweens;
    // System creates the instance on first use and returns the same one afterwards, so repeating
    // this in every frame adds nothing.
    engine::Engine::Current().System<CountingSystem>();
  }
};

TEST_F(Misc, ASystemCreatedDuringAPhaseJoinsFromTheNextPhaseAndNeverRepeatsOthers) {
  auto& creator = engine().System<Creator>();
  Step();
  EXPECT_EQ(creator.tweens, 1);
  // Created in the middle of the tween phase, the system misses that frame's call and gets its
  // first one in the next.
  EXPECT_EQ(engine().System<CountingSystem>().tweens, 0);
  Step();
  EXPECT_EQ(creator.tweens, 2);
  EXPECT_EQ(engine().System<CountingSystem>().tweens, 1);
}

TEST_F(Misc, ASceneEventListenerRemovedDuringInvokeDoesNotRun) {
  engine::SceneEvent<> ev;
  std::vector<std::string> calls;
  int second = 0;
  ev.AddListener([&] {
    calls.push_back("first");
    ev.RemoveListener(second);
  });
  // The first listener reads this handle only when the event is invoked, by which time it has been
  // assigned.
  second = ev.AddListener([&] { calls.push_back("second"); });
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

}  // namespace
