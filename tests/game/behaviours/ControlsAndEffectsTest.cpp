// The controls toggle, the big jump's effects on animation events, and the diagnostics.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/Behaviours/LoadSceneExample.h"
#include "game/Gameplay/Behaviours/SpecialJumpEffects.h"
#include "game/Gameplay/Behaviours/TestingTriggerScript.h"
#include "game/Gameplay/Behaviours/removeLightmap.h"
#include "game/Gameplay/UI/ToggleUIButtonVisibility.h"
#include "tests/support/PhysicsHelpers.h"
#include "tests/support/SimWorld.h"

namespace {

// Wires one toggle to an image, a label and two sprite animators, so that a single press can be
// checked against the different kinds of control. The stick has only a neutral look, the touch
// button has both.
class ControlsToggle : public testing_support::SimWorld {
 protected:
  ControlsToggle() {
    button = Create("Toggle")->AddComponent<engine::Button>();
    image = Create("JumpButton")->AddComponent<engine::Image>();
    image->SetColor({1.f, 0.f, 0.f, 1.f});
    text = Create("Label")->AddComponent<engine::Text>();
    // The alpha of 0.8 is deliberate test data: the label comes back with alpha 1 when shown
    // again, not with the value it began with.
    text->SetColor({0.f, 0.f, 1.f, 0.8f});
    stick = Create("Stick")->AddComponent<engine::ControlSpriteAnimator>();
    stick->neutral = {"stick", {1.f, 1.f, 1.f, 1.f}};  // its pressed look is not set
    touch = Create("Touch")->AddComponent<engine::ControlSpriteAnimator>();
    touch->neutral = {"touch", {0.5f, 0.5f, 0.5f, 1.f}};
    touch->pressed = {"touchDown", {0.2f, 0.2f, 0.2f, 1.f}};
    // The references are filled in before the step below, so the toggle has its button and its
    // lists by its first frame.
    toggle = Create("Controls")->AddComponent<game::ToggleUIButtonVisibility>();
    toggle->mainToggleButton = button;
    toggle->uiButtons.emplace_back(image);
    toggle->uiText.emplace_back(text);
    toggle->joystickSprites.emplace_back(stick);
    toggle->touchButtonSprites.emplace_back(touch);
    Step();
  }
  engine::Button* button = nullptr;
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
  engine::ControlSpriteAnimator* stick = nullptr;
  engine::ControlSpriteAnimator* touch = nullptr;
  game::ToggleUIButtonVisibility* toggle = nullptr;
};

TEST_F(ControlsToggle, ItsButtonHidesEveryControlKeepingColoursAndShowsThemAgain) {
  // Three presses go hide, show, hide. The last one shows that the colours survive a full cycle
  // and that the state keeps alternating.
  for (float alpha : {0.f, 1.f, 0.f}) {
    SCOPED_TRACE(alpha);
    // Invoking the event directly bypasses the pointer, so this button needs no canvas above it.
    button->onClick.Invoke();
    EXPECT_EQ(toggle->isHidden, alpha == 0.f);
    EXPECT_EQ(image->color(), engine::Color(1.f, 0.f, 0.f, alpha));
    EXPECT_EQ(text->color(), engine::Color(0.f, 0.f, 1.f, alpha));
    EXPECT_EQ(stick->neutral.color, engine::Color(1.f, 1.f, 1.f, alpha));
    EXPECT_EQ(stick->pressed.color.a, 1.f) << "a look without a sprite is skipped";
    EXPECT_EQ(touch->neutral.color, engine::Color(0.5f, 0.5f, 0.5f, alpha));
    EXPECT_EQ(touch->pressed.color, engine::Color(0.2f, 0.2f, 0.2f, alpha));
  }
}

// The clip lasts one second and switches three effects on and off at overlapping times. BigJump
// does not loop, so its events fire once per play.
constexpr const char* kJumpController = R"({
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "BigJump", "length": 1, "loop": false, "events": [
      {"time": 0.1, "function": "OnEnableSpecialPower"}, {"time": 0.3, "function": "OnEnableTallLightEffect"},
      {"time": 0.5, "function": "OnEnableBlastEffect"}, {"time": 0.6, "function": "OnDisableTallLightEffect"},
      {"time": 0.8, "function": "OnDisableBlastEffect"}, {"time": 0.9, "function": "OnDisableSpecialPower"}]}]}]})";

class JumpEffects : public testing_support::SimWorld {};

TEST_F(JumpEffects, TheJumpAnimationsEventsSwitchEachEffectOnAndOff) {
  auto* go = Create("Male Player");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::FromText(kJumpController, "Jump"));
  auto* effects = go->AddComponent<game::SpecialJumpEffects>();
  engine::GameObject* power = Create("Power", go->transform());
  engine::GameObject* light = Create("Light", go->transform());
  engine::GameObject* blast = Create("Blast", go->transform());
  // Starting with the effects off means that one found active later was switched on by an
  // animation event.
  for (auto* o : {power, light, blast}) o->SetActive(false);
  effects->SpecialJumpPowerUpEffect = power;
  effects->TallLightEffect = light;
  effects->BlastEffect = blast;
  Step();
  animator->Play("BigJump");
  // A reading time counted from the start of the jump, and which effects must be active then.
  struct Moment {
    double at;
    bool power, light, blast;
  };
  // The readings fall between events, never on one. At 0.55 the blast has come on at 0.5 and the
  // light has not yet gone off at 0.6, so three effects are active together.
  const Moment moments[] = {{0.2, true, false, false}, {0.4, true, true, false}, {0.55, true, true, true},
                            {0.7, true, false, true},  {0.85, true, false, false}, {0.95, false, false, false}};
  double now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // RunFor takes a length of time, while the table holds absolute times. Going from 0.2 to 0.4
    // therefore runs 0.2 s.
    RunFor(m.at - now);
    now = m.at;
    EXPECT_EQ(power->activeSelf(), m.power);
    EXPECT_EQ(light->activeSelf(), m.light);
    EXPECT_EQ(blast->activeSelf(), m.blast);
  }
}

class Diagnostics : public testing_support::SimWorld {};

TEST_F(Diagnostics, RemoveLightmapDrawsTheMeshWithoutBakedLighting) {
  auto* go = Create("Rock");
  auto* mesh = go->AddComponent<engine::MeshRenderer>();
  // The index and the scale and offset get values other than the expected ones, so the reset is
  // visible.
  mesh->SetLightmapIndex(3);
  mesh->SetLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0.f});
  go->AddComponent<game::removeLightmap>();
  // An object with no renderer must be tolerated: the error count at the end covers it too.
  Create("Bare")->AddComponent<game::removeLightmap>();
  Step();
  EXPECT_EQ(mesh->lightmapIndex(), -1);
  EXPECT_EQ(mesh->lightmapScaleOffset(), engine::Vector4(0.f, 0.f, 0.f, 0.f));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Diagnostics, TheTriggerTestLogsWhichMarkedBoxTheEnteringColliderOverlaps) {
  auto* volume = Create("Volume");
  volume->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  // The volume reaches from -5 to 5 on each axis, so both marked boxes lie inside it.
  volume->GetComponent<engine::BoxCollider>()->SetSize({10.f, 10.f, 10.f});
  auto* probe = volume->AddComponent<game::TestingTriggerScript>();
  auto* a = Create("A");
  a->transform()->SetPosition({2.f, 0.f, 0.f});
  probe->a = a->AddComponent<engine::BoxCollider>();
  probe->a->SetIsTrigger(true);
  auto* b = Create("B");
  b->transform()->SetPosition({-3.f, 0.f, 0.f});
  probe->b = b->AddComponent<engine::BoxCollider>();
  probe->b->SetIsTrigger(true);
  // The first step lets the volume and the marked boxes settle together. Clearing the log
  // afterwards leaves only what the mover causes.
  testing_support::StepPhysics(engine(), 1);
  engine::Log::ClearCapture();

  auto* mover = Create("Mover");
  // The mover spends one physics step outside the volume, so the later jump to x = 1 is an entry
  // and not an overlap that existed from the start.
  mover->transform()->SetPosition({20.f, 0.f, 0.f});
  // A kinematic body ignores gravity and contacts, so it stays exactly where the test places it.
  mover->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  mover->AddComponent<engine::BoxCollider>();
  testing_support::StepPhysics(engine(), 1);
  mover->transform()->SetPosition({1.f, 0.f, 0.f});  // touches A's face at x = 1.5, far from B
  testing_support::StepPhysics(engine(), 1);
  EXPECT_TRUE(Logged("A"));
  EXPECT_FALSE(Logged("B"));
}

class SceneLoadDiagnostic : public testing_support::SimWorld {};

TEST_F(SceneLoadDiagnostic, LogsTheOutcomeOfItsAddressableLoad) {
  // The failure is set on the device profile before either component starts. It concerns the key
  // "Menu" only, so the load of "Boot" is left to succeed.
  engine::Device::profile().content.keys["Menu"].loadError = "Unable to load asset bundle from the cache";
  Create("Good")->AddComponent<game::LoadSceneExample>()->sceneKey = "Boot";
  Step();
  // The outcome may take several frames to arrive, so the test runs on until the message appears,
  // with a limit of 5.
  ASSERT_TRUE(RunUntil([&] { return LoggedPart("Scene 'Boot'"); }, 5));
  EXPECT_TRUE(Logged("✅ Scene 'Boot' loaded successfully!"));
  Create("Bad")->AddComponent<game::LoadSceneExample>()->sceneKey = "Menu";
  // The success message writes "Scene" and the failure message "scene". Waiting for either one
  // ends the wait whatever the outcome, and the check below then decides which it was.
  ASSERT_TRUE(RunUntil([&] { return LoggedPart("Scene 'Menu'") || LoggedPart("scene 'Menu'"); }, 5));
  EXPECT_TRUE(Logged("❌ Failed to load scene 'Menu'. Error: Unable to load asset bundle from the cache"));
}

}  // namespace
