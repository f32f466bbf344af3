/*
 * Sends simulated pointer gestures to widgets found by path and checks which handlers get which
 * events, in what order, and how a scroll view turns drags into movement. The Pointer fixture
 * collects events as strings in a journal, so a whole gesture is compared as one list. Scrolling
 * builds on it with a wide strip of content in a narrower view. Gestures come from one-call
 * helpers, or from PointerDriver step by step where a test needs to look between press and
 * release; a press has to be released before the next one is accepted.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/SimWorld.h"
#include "tests/support/UiHelpers.h"

using engine::EventTrigger;
using engine::GameObject;
using engine::PointerDriver;
using engine::PointerEventData;
using engine::PointerEventType;
using engine::Vector2;

namespace {

// A script whose method is bound by name, so scene JSON can use it as the callback of a trigger.
struct Pad : engine::Script {
  int downs = 0;
  void OnDown() { ++downs; }
  static void Bind(engine::ClassBinder<Pad>& b) { b.Method("OnDown", &Pad::OnDown); }
};

class Pointer : public testing_support::SimWorld {
 protected:
  // The type must be registered before a scene is loaded, since the JSON refers to it by the
  // string "Pad".
  Pointer() { engine::TypeRegistry::Register<Pad>("Pad"); }

  // A trigger that writes "<label>.<event>" for every event type.
  void Record(EventTrigger* t, const std::string& label) {
    const std::pair<PointerEventType, const char*> names[] = {
        {PointerEventType::PointerDown, "down"}, {PointerEventType::PointerUp, "up"},
        {PointerEventType::PointerClick, "click"}, {PointerEventType::PointerEnter, "enter"},
        {PointerEventType::PointerExit, "exit"}, {PointerEventType::Drag, "drag"},
        {PointerEventType::BeginDrag, "begin"}, {PointerEventType::EndDrag, "end"}};
    // Label and name are copied into the listener because it runs long after Record has returned;
    // the journal is reached through the fixture pointer.
    for (auto& [type, name] : names)
      t->Add(type, [this, label, n = std::string(name)](const PointerEventData&) { journal.push_back(label + "." + n); });
  }
  std::vector<std::string> journal;
};

TEST_F(Pointer, EventsArriveInPointerOrderAndADragGivesNoClick) {
  GameObject* canvas = testing_support::MakeCanvas();
  auto* pad = testing_support::MakeWidget<EventTrigger>("Pad", canvas);
  Record(pad, "pad");

  ASSERT_TRUE(testing_support::Click("Canvas/Pad"));
  // The click helper also moves the pointer in and out again, hence enter first and exit last. The
  // click itself comes after up.
  EXPECT_EQ(journal, (std::vector<std::string>{"pad.enter", "pad.down", "pad.up", "pad.click", "pad.exit"}));

  journal.clear();
  ASSERT_TRUE(PointerDriver::Press("Canvas/Pad"));
  EXPECT_TRUE(PointerDriver::pressing());
  // The refused second press leaves the journal untouched, as the comparison after the hold shows.
  EXPECT_EQ(PointerDriver::Press("Canvas/Pad").status, PointerDriver::Status::AlreadyPressed);
  Step(3);  // a hold across frames
  EXPECT_EQ(journal, (std::vector<std::string>{"pad.enter", "pad.down"}));
  ASSERT_TRUE(PointerDriver::Release());
  EXPECT_EQ(journal, (std::vector<std::string>{"pad.enter", "pad.down", "pad.up", "pad.click", "pad.exit"}));
  EXPECT_EQ(PointerDriver::Release().status, PointerDriver::Status::NotPressed);

  journal.clear();
  // Two steps give one begin and two drag events. Once a drag has begun, the release sends up and
  // end but no click.
  ASSERT_TRUE(testing_support::Drag("Canvas/Pad", {30.f, 0.f}, 2));
  EXPECT_EQ(journal, (std::vector<std::string>{"pad.enter", "pad.down", "pad.begin", "pad.drag", "pad.drag",
                                               "pad.up", "pad.end", "pad.exit"}));
}

TEST_F(Pointer, EventsGoToTheNearestHandlerUpTheChainAndEnterExitToAll) {
  GameObject* canvas = testing_support::MakeCanvas();
  auto* outer = testing_support::MakeWidget<EventTrigger>("Outer", canvas);
  // Plain has no handler of its own, so events aimed at it climb to Outer.
  GameObject* plain = Create("Plain", outer->transform());
  auto* inner = testing_support::MakeWidget<engine::Button>("Inner", plain);
  Record(outer, "outer");
  int clicks = 0;
  inner->onClick.AddListener([&] { ++clicks; });

  ASSERT_TRUE(testing_support::Click("Canvas/Outer/Plain"));
  EXPECT_EQ(journal, (std::vector<std::string>{"outer.enter", "outer.down", "outer.up", "outer.click", "outer.exit"}));
  journal.clear();
  ASSERT_TRUE(testing_support::Click("Canvas/Outer/Plain/Inner"));
  EXPECT_EQ(clicks, 1);
  // The button takes down, up and click; enter and exit reach the outer trigger too.
  EXPECT_EQ(journal, (std::vector<std::string>{"outer.enter", "outer.exit"}));
}

TEST_F(Pointer, TriggerListsFromTheSceneCanBeEmptiedAndAppended) {
  // The callback names its target by the id "pad", which belongs to a component listed after the
  // trigger, so the reference has to resolve to something declared later.
  engine::SceneManager::LoadSceneFromText("Pad", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Clockwise", "components": [
        {"type": "RectTransform"},
        {"type": "EventTrigger", "fields": {"triggers": [
          {"eventID": "PointerDown", "callback": [{"target": "pad", "method": "OnDown"}]}]}},
        {"type": "Pad", "id": "pad"}]}]}]})");
  GameObject* go = GameObject::Find("Canvas/Clockwise");
  ASSERT_NE(go, nullptr);
  auto* trigger = go->GetComponent<EventTrigger>();
  auto* pad = go->GetComponent<Pad>();
  ASSERT_EQ(trigger->triggers.size(), 1u);
  EXPECT_EQ(trigger->triggers[0].eventID, PointerEventType::PointerDown);

  ASSERT_TRUE(PointerDriver::Press("Canvas/Clockwise"));
  EXPECT_EQ(pad->downs, 1);
  ASSERT_TRUE(PointerDriver::Release());

  // Clearing drops the callback that came from the scene, so the next click leaves downs at 1, and
  // Add has to work on the emptied list.
  trigger->triggers.clear();
  int ups = 0;
  trigger->Add(PointerEventType::PointerUp, [&](const PointerEventData&) { ++ups; });
  ASSERT_TRUE(testing_support::Click("Canvas/Clockwise"));
  EXPECT_EQ(pad->downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(Pointer, AThrowingListenerIsLoggedAndTheOtherEventsStillArrive) {
  GameObject* canvas = testing_support::MakeCanvas();
  auto* pad = testing_support::MakeWidget<EventTrigger>("Pad", canvas);
  // Added ahead of the recorder, which also listens for PointerDown. All five events of a click
  // must still be journalled, so the throw may stop neither the other down listener nor the later
  // events.
  pad->Add(PointerEventType::PointerDown, [](const PointerEventData&) { throw std::runtime_error("bad handler"); });
  Record(pad, "pad");
  EXPECT_TRUE(testing_support::Click("Canvas/Pad"));
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(journal.size(), 5u);
}

// The content is 1000 wide in a view 200 wide, which leaves 800 px of travel: a drag of 8 px
// changes the horizontal position by 0.01.
class Scrolling : public Pointer {
 protected:
  Scrolling() {
    canvas = testing_support::MakeCanvas();
    view = testing_support::MakeWidget<engine::ScrollRect>("Levels", canvas, {200.f, 100.f});
    content = Create("Cards", view->transform())->AddComponent<engine::RectTransform>();
    content->SetSizeDelta({1000.f, 100.f});
    view->SetContent(content);
    view->SetVertical(false);
    // A normalized position is relative to the sizes of view and content, so it is set after both
    // are in place.
    view->SetNormalizedPosition({0.f, 1.f});
  }
  GameObject* canvas;
  engine::ScrollRect* view;
  engine::RectTransform* content;
};

TEST_F(Scrolling, DraggingMovesTheContentAlongAllowedAxesAndReportsEachChange) {
  std::vector<Vector2> seen;
  view->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p); });
  view->SetInertia(false);
  // 400 of 800 px gives 0.5, and the 50 px of vertical movement is dropped because that axis is
  // off. The two steps report one change each.
  ASSERT_TRUE(testing_support::Drag("Canvas/Levels", {-400.f, -50.f}, 2));
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.5f);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -400.f);
  EXPECT_EQ(seen.size(), 2u);
  // Far more than the 400 px that are left, so the position must stop at 1.
  ASSERT_TRUE(testing_support::Drag("Canvas/Levels", {-5000.f, 0.f}));
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 1.f);
}

TEST_F(Scrolling, AListenerCanHoldThePositionBackAtALimit) {
  const float limit = 0.25f;
  view->SetInertia(false);
  view->onValueChanged.AddListener([&](Vector2 p) {
    // The listener moves the view from inside its own notification. The strict comparison ends any
    // repeat: a report of exactly 0.25 doesn't call the setter again.
    if (p.x > limit) view->SetHorizontalNormalizedPosition(limit);
  });
  // Without the limit this would reach 600 / 800 = 0.75.
  ASSERT_TRUE(testing_support::Drag("Canvas/Levels", {-600.f, 0.f}));
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), limit);
  ASSERT_TRUE(testing_support::Drag("Canvas/Levels", {80.f, 0.f}));
  // 80 / 800 = 0.1 back from the held 0.25 gives 0.15. A drag that still counted from 0.75 would
  // end at the limit instead.
  EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.15f, 1e-6);
}

TEST_F(Scrolling, ReleasedContentCoastsOnRealTimeAndComesToRest) {
  // With game time stopped, any coasting seen below must run on real time.
  engine::Time::SetTimeScale(0);
  Step();
  ASSERT_TRUE(PointerDriver::BeginDrag("Canvas/Levels"));
  ASSERT_TRUE(PointerDriver::DragBy({-8.f, 0.f}));  // 8 px in one frame of 1/60 s
  ASSERT_TRUE(PointerDriver::EndDrag());
  float released = view->horizontalNormalizedPosition();
  EXPECT_FLOAT_EQ(released, 0.01f);
  // 8 px in 1/60 s is 480 px per second, negative because the content moves left.
  EXPECT_FLOAT_EQ(view->velocity().x, -480.f);
  Step();
  // The first coasting frame moves a full 480 / 60 = 8 px, another 0.01, while the speed read
  // afterwards is already lower: the step uses the speed from before the slowdown.
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.02f);
  EXPECT_LT(view->velocity().x, 0.f);
  EXPECT_GT(view->velocity().x, -480.f);
  RunFor(10);
  // The speed must be exactly zero, so it has to be cut off at some point; a pure exponential
  // decay would still leave a tiny rest.
  EXPECT_EQ(view->velocity().x, 0.f);
  // About v / ln(1 / rate) = 240 px of coasting, short of the end.
  float rest = view->horizontalNormalizedPosition();
  // 240 / 800 adds 0.3, so rest is near 0.31. The tolerance of 0.02 equals 16 px and leaves room
  // for frame steps and the cut-off.
  EXPECT_NEAR(rest, 0.01f + 240.f / 800.f, 0.02f);
  Step(10);
  EXPECT_EQ(view->horizontalNormalizedPosition(), rest);
}

TEST_F(Scrolling, WithoutInertiaTheContentStopsOnRelease) {
  view->SetInertia(false);
  Step();
  ASSERT_TRUE(testing_support::Drag("Canvas/Levels", {-40.f, 0.f}));
  float released = view->horizontalNormalizedPosition();
  Step(5);
  // Exact equality is intended: nothing may move the content after the release.
  EXPECT_EQ(view->horizontalNormalizedPosition(), released);
}

}  // namespace
