/*
 * Checks buttons, sliders and toggles by sending pointer actions to scene paths and comparing the
 * reported status with the events the widgets raise. Most tests build a canvas with a widget under
 * it, attach a counting or recording listener, then click or drag by path. Some slider tests skip
 * the pointer and call the setters directly. A recurring rule is that a widget may lock itself
 * inside its own event, and the action that caused this still counts as delivered while the next
 * one is refused.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/SimWorld.h"
#include "tests/support/UiHelpers.h"

using engine::Button;
using engine::GameObject;
using engine::PointerDriver;
using Status = engine::PointerDriver::Status;

namespace {

// Target for the events stored in scene text. Bind publishes the two methods under the string
// names the JSON entries use, and Add shows that an entry can carry an argument.
struct ClickCounter : engine::Script {
  int count = 0;
  int added = 0;
  void Count() { ++count; }
  void Add(int n) { added += n; }
  static void Bind(engine::ClassBinder<ClickCounter>& b) {
    b.Method("Count", &ClickCounter::Count);
    b.Method("Add", &ClickCounter::Add);
  }
};

class Widgets : public testing_support::SimWorld {
 protected:
  // The registration has to come before any scene text is loaded, because the JSON refers to this
  // script by its type name.
  Widgets() { engine::TypeRegistry::Register<ClickCounter>("ClickCounter"); }
};

// The onClick entries point at the id "counter", which is declared after them on the same object,
// so loading must resolve references that look forward. The second entry passes 5 to Add.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform"},
      {"type": "Button", "id": "btn", "fields": {"onClick": [
        {"target": "counter", "method": "Count"},
        {"target": "counter", "method": "Add", "arg": 5}]}},
      {"type": "ClickCounter", "id": "counter"}]}]}]})";

TEST_F(Widgets, ClickRunsSceneEntriesAndCodeListenersAndRemoveAllKeepsTheSceneOnes) {
  engine::SceneManager::LoadSceneFromText("Menu", kMenu);
  auto* play = GameObject::Find("Canvas/Play");
  ASSERT_NE(play, nullptr);
  auto* button = play->GetComponent<Button>();
  auto* counter = play->GetComponent<ClickCounter>();
  // Stops here if the two scene entries did not load, since the counts below would then mean
  // nothing.
  ASSERT_EQ(button->onClick.GetPersistentEventCount(), 2);

  int a = 0, b = 0;
  // AddListener returns a handle, which is the only thing that identifies this lambda when it is
  // removed later.
  int handleA = button->onClick.AddListener([&] { ++a; });
  button->onClick.AddListener([&] { ++b; });
  EXPECT_TRUE(testing_support::Click("Canvas/Play"));
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(counter->added, 5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);

  // Only the first listener goes: after the second click a stays at 1 while b reaches 2.
  button->onClick.RemoveListener(handleA);
  EXPECT_TRUE(testing_support::Click("Canvas/Play"));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);

  // The third click finds no code listeners, so b stays at 2, yet the scene entry brings count to
  // 3.
  button->onClick.RemoveAllListeners();
  EXPECT_TRUE(testing_support::Click("Canvas/Play"));
  EXPECT_EQ(b, 2);
  EXPECT_EQ(counter->count, 3);  // scene entries survive RemoveAllListeners
  EXPECT_EQ(button->onClick.GetPersistentEventCount(), 2);
}

TEST_F(Widgets, AClickDoesNothingOnAHiddenBlockedOrNonInteractableButton) {
  // One way of preparing the canvas, panel and button, with the status a click must then report
  // and the number of onClick calls it must cause. The text labels a failing case.
  struct Case {
    const char* what;
    std::function<void(GameObject* canvas, GameObject* panel, Button* button)> setup;
    Status status;
    int clicks;
  };
  std::vector<Case> cases = {
      {"shown and interactable", [](auto*, auto*, auto*) {}, Status::Delivered, 1},
      {"button object off", [](auto*, auto*, Button* b) { b->gameObject()->SetActive(false); }, Status::Hidden, 0},
      {"parent panel off", [](auto*, GameObject* p, auto*) { p->SetActive(false); }, Status::Hidden, 0},
      {"canvas disabled", [](GameObject* c, auto*, auto*) { c->GetComponent<engine::Canvas>()->SetEnabled(false); },
       Status::Hidden, 0},
      {"group blocks the pointer",
       [](auto*, GameObject* p, auto*) { p->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); },
       Status::Blocked, 0},
      {"group not interactable",
       [](auto*, GameObject* p, auto*) { p->GetComponent<engine::CanvasGroup>()->SetInteractable(false); },
       Status::NotInteractable, 0},
      {"disabled group has no say",
       [](auto*, GameObject* p, auto*) {
         // Both settings would stop the click on an enabled group. Disabling the group afterwards
         // must cancel their effect, so the click arrives.
         auto* g = p->GetComponent<engine::CanvasGroup>();
         g->SetInteractable(false);
         g->SetBlocksRaycasts(false);
         g->SetEnabled(false);
       },
       Status::Delivered, 1},
      {"own group ignores the parent's",
       [](auto*, GameObject* p, Button* b) {
         // The panel's group alone would give NotInteractable. The button's own group cuts itself
         // off from the parents, so the panel's setting no longer reaches it.
         p->GetComponent<engine::CanvasGroup>()->SetInteractable(false);
         b->gameObject()->AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
       },
       Status::Delivered, 1},
      {"button not interactable", [](auto*, auto*, Button* b) { b->SetInteractable(false); },
       Status::NotInteractable, 0},
      {"button component disabled", [](auto*, auto*, Button* b) { b->SetEnabled(false); }, Status::NotInteractable, 0},
      {"no canvas above", [](GameObject* c, auto*, auto*) { engine::Object::DestroyImmediate(c->GetComponent<engine::Canvas>()); },
       Status::Hidden, 0},
  };
  for (auto& c : cases) {
    // A fresh hierarchy per case keeps one setup from leaking into the next.
    GameObject* canvas = testing_support::MakeCanvas();
    GameObject* panel = Create("Panel", canvas->transform());
    panel->AddComponent<engine::CanvasGroup>();
    auto* button = testing_support::MakeWidget<Button>("Go", panel);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The setup runs after the listener is attached and just before the click, so it can switch
    // off or remove parts of a complete hierarchy.
    c.setup(canvas, panel, button);
    auto result = PointerDriver::Click("Canvas/Panel/Go");
    EXPECT_EQ(result.status, c.status) << c.what << ": " << result.message;
    EXPECT_EQ(clicks, c.clicks) << c.what;
    // Destruction is immediate because the next case builds the same path, and a leftover canvas
    // could be found in place of the new one. It also ends the listener's use of the local
    // counter.
    engine::Object::DestroyImmediate(canvas);
  }
  // With the last canvas destroyed the path leads nowhere, which is reported as NotFound and not
  // as Hidden.
  EXPECT_EQ(PointerDriver::Click("Canvas/Panel/Go").status, Status::NotFound);
}

TEST_F(Widgets, AButtonThatSwitchesItselfOffWhenClickedReportsTheClickItTook) {
  GameObject* canvas = testing_support::MakeCanvas();
  auto* button = testing_support::MakeWidget<Button>("Load", canvas);
  int clicks = 0;
  // The listener changes the very state that decides whether a click is accepted. The result must
  // reflect the state when the click was taken, not the state after the handlers ran.
  button->onClick.AddListener([&] {
    ++clicks;
    button->SetInteractable(false);  // no second press while the load runs
  });
  EXPECT_TRUE(testing_support::Click("Canvas/Load"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(PointerDriver::Click("Canvas/Load").status, Status::NotInteractable);
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  // Press and release are separate calls here. The click comes with the release, which locks the
  // button again and must still count as delivered, bringing clicks to 2.
  ASSERT_TRUE(testing_support::Delivered(PointerDriver::Press("Canvas/Load")));
  EXPECT_TRUE(testing_support::Delivered(PointerDriver::Release())) << "a hold's release is judged the same way";
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AClickOnAChildReachesTheButtonAbove) {
  GameObject* canvas = testing_support::MakeCanvas();
  auto* button = testing_support::MakeWidget<Button>("Go", canvas);
  // The label has no click handling of its own in this test, so a click on its path must travel up
  // to the button.
  testing_support::MakeWidget<engine::Text>("Label", button->gameObject());
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(testing_support::Click("Canvas/Go/Label"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, SliderRaisesItsChangeEventOnlyWhenTheStoredValueChanges) {
  struct Case {
    const char* what;
    float min, max;
    bool whole;
    float set;
    float expected;
    int events;
  };
  // The stored value is 2 before each case. For example, -3 with a minimum of 2 clamps to 2, and
  // 2.5 in whole numbers rounds to 2, so neither raises an event, while 3.6 becomes 4 and raises
  // one.
  std::vector<Case> cases = {
      {"plain change", 0, 10, false, 4.5f, 4.5f, 1},
      {"same value", 0, 10, false, 2, 2, 0},
      {"clamped above", 0, 10, false, 12, 10, 1},
      {"clamped below to the same", 2, 10, false, -3, 2, 0},
      {"whole numbers round halves to even", 0, 10, true, 2.5f, 2, 0},
      {"whole numbers round", 0, 10, true, 3.6f, 4, 1},
  };
  for (auto& c : cases) {
    auto* slider = Create("S")->AddComponent<engine::Slider>();
    // Range and rounding go in before the starting value, and the listener is attached after it,
    // so none of this preparation is counted as an event.
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValueWithoutNotify(2);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.what;
    EXPECT_EQ(static_cast<int>(seen.size()), c.events) << c.what;
    // Calling back() on an empty vector is undefined, and the silent cases leave it empty.
    if (!seen.empty()) {
      EXPECT_FLOAT_EQ(seen.back(), c.expected) << c.what;
    }
    engine::Object::DestroyImmediate(slider->gameObject());
  }
}

TEST_F(Widgets, SliderRangeChangesReclampWithTheEventAndWithoutNotifyStaysSilent) {
  auto* slider = Create("S")->AddComponent<engine::Slider>();
  slider->SetMaxValue(10);
  int events = 0;
  slider->onValueChanged.AddListener([&](float) { ++events; });
  slider->SetValueWithoutNotify(8);
  EXPECT_EQ(events, 0);
  EXPECT_FLOAT_EQ(slider->value(), 8);
  // The stored 8 no longer fits, so it is pulled down to 5, and that counts as a change worth an
  // event.
  slider->SetMaxValue(5);
  EXPECT_FLOAT_EQ(slider->value(), 5);
  EXPECT_EQ(events, 1);
  slider->SetMinValue(1);  // 5 is still inside
  EXPECT_EQ(events, 1);
  // The range is now 1 to 5, so a value of 5 gives (5 - 1) / (5 - 1) = 1.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.f);
}

TEST_F(Widgets, DraggingASliderMovesItByTheDraggedShareOfItsWidth) {
  GameObject* canvas = testing_support::MakeCanvas();
  auto* slider = testing_support::MakeWidget<engine::Slider>("Volume", canvas, {200.f, 20.f});
  slider->SetMaxValue(100);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // 50 of 200 units of width is a quarter, hence 25 on a range of 100. Two moves of 25 units each
  // produce 12.5 and then 25, with an event for both.
  EXPECT_TRUE(testing_support::Drag("Canvas/Volume", {50.f, 0.f}, 2));
  EXPECT_FLOAT_EQ(slider->value(), 25.f);
  EXPECT_EQ(seen, (std::vector<float>{12.5f, 25.f}));
  // 500 units would add 250 to the present 25, so the value stops at the maximum of 100.
  EXPECT_TRUE(testing_support::Drag("Canvas/Volume", {500.f, 0.f}));
  EXPECT_FLOAT_EQ(slider->value(), 100.f);
  slider->SetInteractable(false);
  EXPECT_EQ(PointerDriver::Drag("Canvas/Volume", {-100.f, 0.f}).status, Status::NotInteractable);
  EXPECT_FLOAT_EQ(slider->value(), 100.f);
}

TEST_F(Widgets, ASliderThatLocksItselfWhileDraggedReportsTheDragItTook) {
  GameObject* canvas = testing_support::MakeCanvas();
  auto* slider = testing_support::MakeWidget<engine::Slider>("Volume", canvas, {200.f, 20.f});
  slider->SetMaxValue(100);
  // The first of the two moves sets 12.5 and raises the event, which locks the slider before the
  // second move arrives. The drag as a whole still reports success because it began on an open
  // slider.
  slider->onValueChanged.AddListener([&](float) { slider->SetInteractable(false); });
  EXPECT_TRUE(testing_support::Drag("Canvas/Volume", {50.f, 0.f}, 2));
  EXPECT_FLOAT_EQ(slider->value(), 12.5f) << "the second move met a locked slider";
  EXPECT_EQ(PointerDriver::Drag("Canvas/Volume", {50.f, 0.f}).status, Status::NotInteractable);
}

TEST_F(Widgets, ToggleFlipsOnClickAndReportsOnlyRealChanges) {
  GameObject* canvas = testing_support::MakeCanvas();
  auto* toggle = testing_support::MakeWidget<engine::Toggle>("Haptics", canvas);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  EXPECT_TRUE(testing_support::Click("Canvas/Haptics"));
  EXPECT_TRUE(toggle->isOn());
  // The toggle is already on, so this raises nothing. The silent switch-off that follows makes the
  // next click turn it on again, which is why the record holds two true values and no false.
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(testing_support::Click("Canvas/Haptics"));
  toggle->SetInteractable(false);
  EXPECT_FALSE(testing_support::Click("Canvas/Haptics"));
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_TRUE(toggle->isOn());
}

}  // namespace
