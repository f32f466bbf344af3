/*
 * Joins the player manager, the screen manager and the follow camera of a level behind one shared
 * instance, so that buttons and other scripts can act on all three. Awake claims the instance and
 * hooks the character package's damage reports to it; Start then sets up sound and begins a short
 * chain of delayed calls. A control change passes through the player manager first and the screen
 * manager next, after which the hub moves midpoint, the camera's target, under the new character.
 * Many methods use the managers without a test, so those references must be set before they are
 * called.
 */
#include "game/Gameplay/FiniteStateHandler.h"

#include "engine/character/CharacterSystem.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DesignAnalytics.h"
#include "engine/device/Network.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/Utilities.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

// Null until the first Awake, so users fetch it with Get() and test the result.
engine::Ref<FiniteStateHandler> FiniteStateHandler::instance;

namespace {

void SetCameraActive(const engine::Ref<engine::GameObject>& cam, bool on) {
  if (engine::GameObject* g = cam.Get()) g->SetActive(on);
}

}  // namespace

void FiniteStateHandler::Awake() {
  // The first hub to wake keeps the instance; one that wakes while it is set leaves both the
  // instance and the damage hooks alone.
  if (instance) return;
  instance = this;
  // The character package reports damage back to the hub that is live when it happens.
  engine::CharacterSystem::SetDamageTakenHook([](engine::Character&, const engine::Damage&) {
    FiniteStateHandler* hub = instance.Get();
    if (hub && hub->playerStateManager) hub->playerStateManager->UpdateCharacterData();
  });
  engine::CharacterSystem::SetDamageAppliedHook([](engine::GameObject* hit, const engine::Damage&) {
    FiniteStateHandler* hub = instance.Get();
    if (!hub || !hub->playerStateManager) return;
    hub->playerStateManager->UpdateCharacterData();
    // DeadCheck runs as a routine of the hub, and starts after the character data has been
    // refreshed so that it works from current values.
    hub->StartCoroutine(hub->playerStateManager->DeadCheck(hit));
  });
}

// Cleared at every enabling, not just the first, because the flag lies outside this object and
// would keep its old value.
void FiniteStateHandler::OnEnable() { AppConstant::IsTriggered = false; }

void FiniteStateHandler::Start() {
  // OnStart follows 0.1 s later and asks for BGSound after another 0.2 s, so the music begins
  // about 0.3 s after Start.
  Invoke("OnStart", 0.1f);
  AppConstant::IsGhostParticleCollect = false;
  if (AudioManager* audio = AudioManager::Instance.Get()) {
    // Sources are routed to the audio manager's mixer groups; without an audio manager they keep
    // their own.
    for (auto& s : soundSource)
      if (engine::AudioSource* src = s.Get()) src->SetOutputAudioMixerGroup(audio->sound.Get());
    for (auto& s : musicSource)
      if (engine::AudioSource* src = s.Get()) src->SetOutputAudioMixerGroup(audio->music.Get());
  }
  if (JsonHandler* record = JsonHandler::instance.Get()) record->_gameData.IsFirstTimeRestartPanelShown = true;
  if (SeasonSelectionPanel::CurrentSeasonIndex == 2)
    if (PlayerStateManager* players = playerStateManager.Get())
      if (engine::GameObject* hammer = players->OuterHamer.Get()) hammer->SetActive(true);
}

void FiniteStateHandler::OnStart() {
  Invoke("BGSound", 0.2f);
  engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
  if (AdManager* ads = AdManager::instance.Get()) ads->HideBanner(BannerPlacement::SmallBanner);
}

void FiniteStateHandler::BGSound() {
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlayBGSound(AppConstant::GamePlayMusic, AudioSourceType::Music, true, 1.f, 1.f);
}

// Null when the screen manager or its button is not set, so callers test the result.
engine::Button* FiniteStateHandler::ActionButton() const {
  return gameplayUIStateManager ? gameplayUIStateManager->triggerActionButton.Get() : nullptr;
}

GamePlayPanel* FiniteStateHandler::Panel() const {
  return gameplayUIStateManager ? gameplayUIStateManager->gameplayUIPanel.Get() : nullptr;
}

void FiniteStateHandler::OnClickCutscenePanelEnable() { gameplayUIStateManager->SwitchCutSceneUI(); }

void FiniteStateHandler::OnClickPlayerControlEnable() {
  gameplayUIStateManager->EnablePlayerUI();
  followCamera->SetMainTarget(midpoint->transform());
}

void FiniteStateHandler::OnStartControlEnable(PlayerControl playerControl) {
  playerStateManager->OnStartLevel(playerControl);
  gameplayUIStateManager->OnStartLevel(playerControl);
  // Any value but Player_2 means player1; midpoint then moves along with that character as its
  // child.
  engine::GameObject* player =
      playerControl == PlayerControl::Player_2 ? playerStateManager->player2.Get() : playerStateManager->player1.Get();
  if (player) midpoint->transform()->SetParent(player->transform());
}

void FiniteStateHandler::OnClickControlChange() {
  if (!Utilities::CanProcessInput()) return;
  PlayerStateManager& players = *playerStateManager;
  // The switch comes first because currentStateName, read below, tells which character is now
  // controlled.
  players.SwitchPlayerControl();
  gameplayUIStateManager->SwitchPlayerControl();

  // Hidden up front, so the button comes back only if the new character has an action under way.
  engine::Button* actionButton = ActionButton();
  if (actionButton) actionButton->gameObject()->SetActive(false);
  // Both character cameras go off before at most one is turned on, so the previous character's
  // camera does not stay active.
  SetCameraActive(players.player1Data.virtualCamera, false);
  SetCameraActive(players.player2Data.virtualCamera, false);

  bool toPlayer2 = players.currentStateName == GameplayUIEnum::Player2Control;
  engine::GameObject* controlled = toPlayer2 ? players.player2.Get() : players.player1.Get();
  PlayerData& data = toPlayer2 ? players.player2Data : players.player1Data;
  PlayerData& other = toPlayer2 ? players.player1Data : players.player2Data;
  midpoint->transform()->SetParent(controlled->transform());

  if (data.playerActionState == PlayerActionState::Action) {
    if (data.currentAction && actionButton) {
      actionButton->gameObject()->SetActive(true);
      // Otherwise one press would also run the action left by the other character.
      actionButton->onClick.RemoveAllListeners();
      // The press may come much later, so the listener holds references it can test and looks up
      // the record when pressed, which runs the action current at that moment.
      engine::Ref<PlayerStateManager> manager(&players);
      engine::Ref<engine::GameObject> who(controlled);
      actionButton->onClick.AddListener([manager, who] {
        if (!manager || !who) return;
        if (PlayerData* record = manager->CurrentPlayerData(who.Get())) record->ExecuteCurrentAction(who.Get());
      });
    }
    SetCameraActive(data.virtualCamera, true);
  } else {
    SetCameraActive(other.virtualCamera, false);
  }

  followCamera->SetMainTarget(midpoint->transform());

  if (game::TutorialManager* tutorial = Tutorial()) {
    // At most one tutorial step is completed per switch, and ControlSwitch has precedence.
    if (tutorial->IsControlSwitch) tutorial->OnCompleteTutorial(TutorialState::ControlSwitch);
    else if (!tutorial->IsMalePully && tutorial->IsControlSwitchToFemale)
      tutorial->OnCompleteTutorial(TutorialState::ControlSwitchToFemale);
  }
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlaySound(AppConstant::UI_Click_2, AudioSourceType::Sound, false, 1.f, 1.f);
  CameraOffsetUpdate();
}

// Player 1's offset serves when there is no screen manager; for a control that is neither
// character's the camera keeps its offset but is still updated.
void FiniteStateHandler::CameraOffsetUpdate() {
  engine::FollowCamera* cam = followCamera.Get();
  if (!cam) return;
  GameplayUIEnum last = gameplayUIStateManager ? gameplayUIStateManager->lastplayerControl : GameplayUIEnum::Player1Control;
  if (PlayerStateManager* players = playerStateManager.Get()) {
    if (last == GameplayUIEnum::Player1Control) cam->SetOffset(players->player1Data.CameraOffset);
    else if (last == GameplayUIEnum::Player2Control) cam->SetOffset(players->player2Data.CameraOffset);
  }
  cam->UpdateCamera();
}

void FiniteStateHandler::CameraUpdate() {
  followCamera->SetMainTarget(midpoint->transform());
  followCamera->Init();
  CameraOffsetUpdate();
}

void FiniteStateHandler::OnCrouchButtonClick() {
  if (engine::CharacterController* c = playerStateManager->player2Data.controller.Get()) c->ToggleCrouch();
}

void FiniteStateHandler::EnableTunnelUI() { gameplayUIStateManager->EnableTunnelUI(); }

// Both characters' inputs get the state, not just the controlled one's, so the view stays the same
// after a switch.
void FiniteStateHandler::ChangeBothCameraStates(const std::string& stateName) {
  for (PlayerData* d : {&playerStateManager->player1Data, &playerStateManager->player2Data})
    if (engine::CharacterInput* in = d->input.Get()) in->ChangeCameraState(stateName, true);
}

void FiniteStateHandler::OnClickCameraStateChange() {
  engine::FollowCamera* cam = followCamera.Get();
  if (!cam) return;
  const std::string& current = cam->currentStateName();
  // The button toggles: default goes to 360, while 360 and level start both go to default; any
  // other state is left alone.
  if (current == AppConstant::CameraDefault) ChangeBothCameraStates(AppConstant::Camera360);
  else if (current == AppConstant::Camera360 || current == AppConstant::CameraLevelStart)
    ChangeBothCameraStates(AppConstant::CameraDefault);
}

void FiniteStateHandler::OnCameraStateChange(PlayerCameraEffect effect) {
  // Indexed by the effect's value, so the order must match the numbers registered in Bind: 2 gives
  // CameraLevelStart. Values outside 0 to 2 are dropped.
  static const char* const kNames[] = {AppConstant::CameraDefault, AppConstant::Camera360, AppConstant::CameraLevelStart};
  int i = static_cast<int>(effect);
  if (i < 0 || i > 2) return;
  ChangeBothCameraStates(kNames[i]);
}

// Climbing opens vertical input and hides the jump button; leaving it does the reverse. Horizontal
// and jump input are switched on either way, and only the second character's input is affected.
void FiniteStateHandler::EnableClimbingState(bool isClimb) {
  if (engine::CharacterInput* in = playerStateManager->player2Data.input.Get()) {
    in->horizontalInput().useInput = true;
    in->jumpInput().useInput = true;
    in->verticalInput().useInput = isClimb;
  }
  if (GameplayTunnelPanel* tunnel = gameplayUIStateManager->tunnelUIPanel.Get())
    if (engine::GameObject* jump = tunnel->JumpButton.Get()) jump->SetActive(!isClimb);
}

// False marks a push as begun: jumping and the hammer button are blocked and both action flags
// raised; true undoes this. IsPlayerInAction also stops the companion bird through
// NavmeshFollow::Follow.
void FiniteStateHandler::FreezJumpWhilePush(bool canPlayerMove) {
  if (engine::CharacterInput* in = playerStateManager->player1Data.input.Get()) in->jumpInput().useInput = canPlayerMove;
  AppConstant::IsPlayerInAction = !canPlayerMove;
  AppConstant::IsPlayerIntractWithObject = !canPlayerMove;
  game::TutorialManager* tutorial = Tutorial();
  if (canPlayerMove) {
    if (tutorial && tutorial->IsCageMovement) {
      if (engine::GameObject* g = gameplayUIStateManager->OnBoardingPanel.Get()) g->SetActive(false);
      if (engine::GameObject* g = tutorial->BlackPanel.Get()) g->SetActive(false);
    }
  } else {
    // The index counts from 0 while the names count from 1, so index 0, or a missing levels
    // handler, gives Level_1 and the funnel event Level_1_Objective_1_PushCage.
    int level = (gameplayLevelsHandler ? gameplayLevelsHandler->currentLevelIndex : 0) + 1;
    std::string name = "Level_" + std::to_string(level);
    engine::DesignAnalytics::AddProgressionEvent(engine::ProgressionStatus::Start, name, "_Objective_1_PushCage");
    FirebaseFunnel::Ui_Interaction(name + "_Objective_1_PushCage");
    if (tutorial && tutorial->IsCageMovement) StartCoroutine(tutorial->OnTutorialStart(TutorialState::CageMovement, true));
  }
  if (Player1UI* ui = gameplayUIStateManager->player1_UIControl.Get())
    if (engine::GameObject* hammer = ui->HammerButton.Get())
      if (auto* button = hammer->GetComponent<engine::Button>()) button->SetInteractable(canPlayerMove);
}

game::TutorialManager* FiniteStateHandler::Tutorial() const {
  return gameplayUIStateManager ? gameplayUIStateManager->TutorialManager.Get() : nullptr;
}

// Health is 0 when the character has no record or no controller, so CheckBothPlayerDied counts a
// missing character as dead.
float FiniteStateHandler::CheckPlayerHelath(engine::GameObject* player) const {
  PlayerData* data = playerStateManager->CurrentPlayerData(player);
  engine::CharacterController* c = data ? data->controller.Get() : nullptr;
  return c ? c->currentHealth() : 0.f;
}

bool FiniteStateHandler::CheckBothPlayerDied() const {
  return CheckPlayerHelath(playerStateManager->player1.Get()) == 0.f &&
         CheckPlayerHelath(playerStateManager->player2.Get()) == 0.f;
}

void FiniteStateHandler::UnparentIfNecessary(engine::GameObject* obj) {
  if (obj && obj->transform()->parent()) obj->transform()->SetParent(nullptr, true);
}

void FiniteStateHandler::OnGameLevelFailed() {
  if (engine::Canvas* c = gameplayUIStateManager->HudNavigationCanvas.Get()) c->SetEnabled(false);
  gameplayUIStateManager->SwitchLevelFailUI();
}

void FiniteStateHandler::OpenDiscordLink() { engine::Network::OpenURL(AppConstant::CommunityChatLink); }

engine::Routine FiniteStateHandler::ControlEnable() {
  GamePlayPanel* panel = Panel();
  // The button may go away during the wait, so it is held as a reference and tested again
  // afterwards.
  engine::Ref<engine::Button> button = panel ? panel->ControlChangeButton.Get() : nullptr;
  if (button) button->SetInteractable(false);
  co_await engine::WaitForSeconds(1.f);
  if (button) button->SetInteractable(true);
}

// Invoke in Start and OnStart names two of these methods, so a renamed string must be changed
// there too; the enum numbers must likewise keep matching the enums.
void FiniteStateHandler::Bind(engine::ClassBinder<FiniteStateHandler>& b) {
  using H = FiniteStateHandler;
  engine::EnumNames::Register<PlayerControl>({{"Player_1", 0}, {"Player_2", 1}});
  engine::EnumNames::Register<PlayerCameraEffect>({{"Default", 0}, {"Camera360", 1}, {"LevelStart", 2}});
  b.Field("playerStateManager", &H::playerStateManager)
      .Field("gameplayUIStateManager", &H::gameplayUIStateManager)
      .Field("gameplayLevelsHandler", &H::gameplayLevelsHandler)
      .Field("followCamera", &H::followCamera)
      .Field("cameraBrain", &H::cameraBrain)
      .Field("followCameraObject", &H::followCameraObject)
      .Field("virtualCamera", &H::virtualCamera)
      .Field("ClimbingVirtualCamera", &H::ClimbingVirtualCamera)
      .Field("midpoint", &H::midpoint)
      .Field("directionLight", &H::directionLight)
      .Field("audioMixer", &H::audioMixer)
      .Field("soundSource", &H::soundSource)
      .Field("musicSource", &H::musicSource)
      .Field("globalVolume", &H::globalVolume)
      .Field("postProcessingProfile", &H::postProcessingProfile)
      .Field("inAppRate", &H::inAppRate)
      .Field("questManager", &H::questManager)
      .Field("questManagerParent", &H::questManagerParent)
      .Field("currentlevelVariantIndex", &H::currentlevelVariantIndex)
      .Method("OnStart", &H::OnStart)
      .Method("BGSound", &H::BGSound)
      .Method("OnClickCutscenePanelEnable", &H::OnClickCutscenePanelEnable)
      .Method("OnClickPlayerControlEnable", &H::OnClickPlayerControlEnable)
      .Method("OnClickControlChange", &H::OnClickControlChange)
      .Method("CameraOffsetUpdate", &H::CameraOffsetUpdate)
      .Method("CameraUpdate", &H::CameraUpdate)
      .Method("OnCrouchButtonClick", &H::OnCrouchButtonClick)
      .Method("EnableTunnelUI", &H::EnableTunnelUI)
      .Method("OnClickCameraStateChange", &H::OnClickCameraStateChange)
      .Method("OnGameLevelFailed", &H::OnGameLevelFailed)
      .Method("OpenDiscordLink", &H::OpenDiscordLink)
      .Method("ControlEnable", &H::ControlEnable);
}

}  // namespace game
