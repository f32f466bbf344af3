/*
 * Gives derived fixtures a wired gameplay scene and the handles to drive and inspect it. SetUp
 * runs in a fixed order: the record first, then the sound manager, then BuildScene, which fills in
 * the references between hub, characters, camera and panels before it activates the hub. No
 * character has control until a test calls StartLevel. Tests then act through the shared pointers
 * and read the outcome back from the same objects.
 */
#pragma once
// A gameplay scene built in code: the saved record, the sound manager with the game's clips, the
// hub with both characters (real character-package bodies), the gameplay screen with every panel
// switched off as a scene leaves them, a follow camera and the action button.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/FollowCamera.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "tests/game/common/AudioHelpers.h"
#include "tests/support/CharacterHelpers.h"
#include "tests/support/SimWorld.h"

namespace gameplay_test {

// Members are protected because GoogleTest turns each TEST_F body into a subclass, which can then
// use the handles directly.
class GameplayWorld : public testing_support::SimWorld {
 protected:
  // GoogleTest builds a new fixture for each test, so the content root is set before SetUp loads
  // the mixer and is reset after the test.
  GameplayWorld() { engine::Content::SetRoot(std::string(TWOFOLD_SOURCE_DIR) + "/tests/fixtures/gameplay"); }
  ~GameplayWorld() override { engine::Content::ResetRoot(); }

  // A fixture that overrides this must call it before anything else, as HintBook does: the handles
  // are null until it has run.
  void SetUp() override {
    record = Create("Record")->AddComponent<game::JsonHandler>();
    Step();  // the record loads on its first frame
    MakeAudio();
    BuildScene();
  }

  void MakeAudio() {
    std::vector<engine::AudioClip*> clips;
    // SoundPlayed and the music test compare clips by exact name, so a name changed here must
    // change there too.
    for (const char* name : {"UI_Click_1", "UI_Click_2", "level_fail", "Task Done Correctly", "book_button"})
      clips.push_back(engine::AudioClip::Create(name, 0.4f));
    clips.push_back(engine::AudioClip::Create("Game Play Music", 60.f));
    mixer = engine::Assets::Load<engine::AudioMixer>("Audio/GameMixer");
    audio = common_test::MakeAudioManager(Create("AudioManager"), clips, mixer);
  }

  // The object is switched off before the component is added, so a panel found active later was
  // turned on by the code under test.
  template <class P>
  P* Panel(const std::string& name) {
    auto* go = Create(name, canvas->transform());
    go->SetActive(false);
    return go->AddComponent<P>();
  }

  // May run again after the hub is destroyed, as the season test does. It removes nothing from the
  // earlier scene but repoints the handles it fills, while the record and audio stay as they are.
  void BuildScene() {
    canvas = Create("Canvas");
    hud = canvas->AddComponent<engine::Canvas>();
    auto* hubObject = Create("Hub");
    hubObject->SetActive(false);
    hub = hubObject->AddComponent<game::FiniteStateHandler>();
    players = hubObject->AddComponent<game::PlayerStateManager>();
    ui = hubObject->AddComponent<game::GameplayUIStateManager>();
    hub->playerStateManager = players;
    hub->gameplayUIStateManager = ui;

    p1 = testing_support::MakeCharacter("Female", {0.f, 0.f, 0.f});
    p2 = testing_support::MakeCharacter("Male", {3.f, 0.f, 0.f});
    players->player1 = p1->gameObject();
    players->player2 = p2->gameObject();
    // The two camera offsets differ on purpose: comparing the camera's offset with a record then
    // tells which character it follows.
    Fill(players->player1Data, p1, "Tamsel", {0.5f, 0.2f});
    Fill(players->player2Data, p2, "Oren", {-0.5f, 0.4f});

    hub->midpoint = Create("Midpoint");
    auto* camObject = Create("FollowCamera");
    camera = camObject->AddComponent<engine::FollowCamera>();
    // The camera button toggles between the first two states; the third is a starting point
    // outside that pair.
    for (const char* s : {"Default", "Camera360", "LevelStart"}) {
      engine::FollowCameraState st;
      st.name = s;
      camera->AddState(st);
    }
    hub->followCamera = camera;

    ui->gameplayUIPanel = Panel<game::GamePlayPanel>("GamePlayPanel");
    ui->player1_UIControl = Panel<game::Player1UI>("Player1UI");
    ui->player2_UIControl = Panel<game::Player2UI>("Player2UI");
    ui->PausePanel = Panel<game::PausePanel>("PausePanel");
    ui->cutscenePanel = Panel<game::CutsceneUI>("CutsceneUI");
    ui->HintSystemUIPanel = Panel<game::HintSystemUI>("HintSystemUI");
    ui->settingPanel = Panel<game::SettingsPanel>("SettingsPanel");
    ui->levelCompletionPanel = Panel<game::LevelCompletePanel>("LevelCompletePanel");
    ui->levelFailedPanel = Panel<game::LevelFailPanel>("LevelFailPanel");
    ui->wastedCutsceneUIPanel = Panel<game::WastedCutsceneUiPanel>("WastedCutsceneUiPanel");
    ui->tunnelUIPanel = Panel<game::GameplayTunnelPanel>("GameplayTunnelPanel");
    ui->loadingPanel = Panel<game::Splash>("Splash");
    ui->HudNavigationCanvas = hud;
    ui->player1_HUDBasic = Create("Player1HUD");
    ui->player2_HUDBasic = Create("Player2HUD");
    auto* actionObject = Create("ActionButton", canvas->transform());
    // Off from the start, so a test that finds it active knows that something turned it on.
    actionObject->SetActive(false);
    actionButton = actionObject->AddComponent<engine::Button>();
    ui->triggerActionButton = actionButton;
    ui->TutorialManager = Create("Tutorial")->AddComponent<game::TutorialManager>();

    // Comes last so that whatever the hub's components do on activation finds the links above
    // already set.
    hubObject->SetActive(true);
  }

  // Controller and motor are the same component. Health, action state, interaction camera and IK
  // aren't filled in; tests that need them set them.
  static void Fill(game::PlayerData& d, engine::CharacterController* c, const char* name, engine::Vector2 offset) {
    d.playerName = name;
    d.CameraOffset = offset;
    d.controller = c;
    d.motor = c;
    d.input = c->GetComponent<engine::CharacterInput>();
    d.rigidbody = c->GetComponent<engine::Rigidbody>();
  }

  // The level hands control to player 1 after its intro, past the switch's first refusal window.
  void StartLevel(game::PlayerControl who = game::PlayerControl::Player_1) {
    // 0.6 s is longer than the half second in which a switch is refused. The 1 s run at the end
    // likewise lets a test switch straight away.
    RunFor(0.6);
    // The second call takes no argument, so the character has to be chosen first.
    hub->OnStartControlEnable(who);
    hub->OnClickPlayerControlEnable();
    RunFor(1.0);  // the control panels' entry animations, if any, end
  }

  static bool InputsOn(engine::CharacterController* c) {
    auto* in = c->GetComponent<engine::CharacterInput>();
    return in->horizontalInput().useInput && in->verticalInput().useInput && in->jumpInput().useInput;
  }
  // Not the opposite of InputsOn: with horizontal and jump on but vertical off, both return false.
  static bool InputsOff(engine::CharacterController* c) {
    auto* in = c->GetComponent<engine::CharacterInput>();
    return !in->horizontalInput().useInput && !in->verticalInput().useInput && !in->jumpInput().useInput;
  }
  float MixerValue(const std::string& name) const {
    // This start value is what the caller sees if GetFloat writes nothing.
    float v = -1000.f;
    mixer->GetFloat(name, v);
    return v;
  }
  // Looks at the clips playing at the moment of the call, so ask soon after the action; the
  // effects last just 0.4 s.
  bool SoundPlayed(const std::string& clip) const {
    for (auto* c : audio->soundAudioSource->playingClips())
      if (c->name() == clip) return true;
    return false;
  }

  game::JsonHandler* record = nullptr;
  game::AudioManager* audio = nullptr;
  engine::AudioMixer* mixer = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::Canvas* hud = nullptr;
  game::FiniteStateHandler* hub = nullptr;
  game::PlayerStateManager* players = nullptr;
  game::GameplayUIStateManager* ui = nullptr;
  engine::CharacterController* p1 = nullptr;
  engine::CharacterController* p2 = nullptr;
  engine::FollowCamera* camera = nullptr;
  engine::Button* actionButton = nullptr;
};

}  // namespace gameplay_test
