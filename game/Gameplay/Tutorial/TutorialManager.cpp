/*
 * Runs the tutorial one step at a time. OnTutorialStart is the coroutine that opens a step,
 * OnCompleteTutorial closes it, saves its number and usually names the step to follow in
 * nextTutorial. What a step shows comes from the Tutorials record whose Name equals the step's
 * name, applied by SetValues to one shared dialogue and hand. Per-step flags and the saved
 * GameData record decide whether a step still has to run. Beside this path sit a delayed ghost
 * hint for the next step, the ability showcases with their panels, and the ghosts of the exit
 * plates.
 */
#include "game/Gameplay/Tutorial/TutorialManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Localization.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/TickerText.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/Gameplay/Tutorial/TutorialHandController.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/vPushActionController.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

namespace {

// Number 2 gives player2 and every other number player1. The result is null when there is no
// player manager, so callers have to cope with a null player.
engine::GameObject* Player(int n) {
  PlayerStateManager* players = Players();
  if (!players) return nullptr;
  return n == 2 ? players->player2.Get() : players->player1.Get();
}

void SetOnBoarding(bool on) {
  if (GameplayUIStateManager* ui = Screen()) SetActive(ui->OnBoardingPanel, on);
}

// Changes the time alone: the current default blend is copied, edited and set back, so its other
// settings are kept.
void SetBlendTime(float seconds) {
  FiniteStateHandler* hub = Hub();
  engine::CameraBrain* brain = hub ? hub->cameraBrain.Get() : nullptr;
  if (!brain) return;
  engine::CameraBlendDefinition d = brain->defaultBlend();
  d.time = seconds;
  brain->SetDefaultBlend(d);
}

void SetButtonInteractable(engine::GameObject* obj, bool on) {
  if (auto* button = obj ? obj->GetComponent<engine::Button>() : nullptr) button->SetInteractable(on);
}

}  // namespace

// The table is indexed by the enum's value, so its order has to follow the enum exactly: 7 gives
// "BoySpecialJump". The text is also the key for finding a step's record, so a changed spelling
// here loses that record.
const char* TutorialStateName(TutorialState state) {
  static const char* const kNames[] = {"ShowJoystick", "FemaleJump", "IntractionSign", "ActionEnter", "CageMovement",
                                       "ActionExit", "ControlSwitch", "BoySpecialJump", "HintBook", "MaleOnCage",
                                       "MalePully", "ControlSwitchToFemale", "LevelCompletor", "FemaleFreezeEffect",
                                       "FemaleSmashAbility", "ShowCameraMovement", "TunnelClimb", "TunnelJump", "none"};
  int i = static_cast<int>(state);
  // 18 is the last index of the table. Values outside 0 to 18, such as -1 or 19, give "none"
  // instead of reading past the array; a new state needs a new entry and a higher bound.
  return i >= 0 && i <= 18 ? kNames[i] : "none";
}

// The returned text ends up in TutorialHandController::AnimationName and is played as an animator
// state. An unknown value falls back to the horizontal joystick.
const char* TutorialHandAnimationName(TutorialHandAnimationType type) {
  switch (type) {
    case TutorialHandAnimationType::ButtonInteraction: return "ButtonInteraction";
    case TutorialHandAnimationType::JoystickVertical: return "JoystickVertical";
    default: return "JoystickHorizontal";
  }
}

TutorialManager* TutorialManager::Current() {
  FiniteStateHandler* hub = Hub();
  return hub ? hub->Tutorial() : nullptr;
}

// The saved flag reads the other way round from its name: true means the tutorial is still to be
// played, and completing LevelCompletor sets it to false. Without a record nothing is pending.
bool TutorialManager::IsPending() {
  GameData* record = Record();
  return record && record->IsTutorialComplete;
}

// ---- start, frame ---------------------------------------------------------------------------

void TutorialManager::Start() {
  // The record is used without a null check in the first branch because IsPending is true only
  // when there is one.
  GameData* record = Record();
  if (IsPending()) {
    if (engine::GameObject* p1 = Player(1)) {
      controller = p1->GetComponent<engine::CharacterController>();
      cagePushcontroller = p1->GetComponent<vPushActionController>();
    }
    // The false does not hide this step: the ShowJoystick case looks at IsJoystick alone and
    // ignores the show argument.
    StartCoroutine(OnTutorialStart(TutorialState::ShowJoystick, false));
    record->IsHintShow = true;
  } else {
    SetActive(TextCompletionCheck, false);
    // With the tutorial over, every step flag is lowered, so the flag checks in the start cases
    // fail and CheckTutorialsCollider switches the matching triggers off.
    for (bool* flag : {&IsJoystick, &IsCameraMovement, &IsFemaleJump, &IsBoySpecialJump, &IsIntractionSign,
                       &IsActionEnter, &IsActionExit, &IsControlSwitch, &IsTunnel, &IsTunnelJump, &IsMaleOnCage,
                       &IsMalePully, &IsLevelCompletor, &IsControlSwitchToFemale, &IsCageMovement})
      *flag = false;
    if (record) record->IsHintShow = false;
  }
  // The portal is left as it is only if both this test and the next one pass; either else branch
  // hides it. With freeze pending and smash not, the freeze button and the portal are both hidden.
  // Completing ControlSwitch shows the portal again.
  if (record && record->IsFemaleFreeze && FreezeEffectButton) SetActive(FreezeEffectButton, false);
  else SetActive(SpecialJumpPortal, false);
  if (record && record->IsFemaleSmash && SmashEffectButton) SetActive(SmashEffectButton, false);
  else SetActive(SpecialJumpPortal, false);
}

// Two steps end on movement input and not through a trigger or button, so they are polled here
// each frame while the tutorial is pending.
void TutorialManager::Update() {
  if (!IsPending()) return;
  // The limit is on the squared length, so 1e-10 stands for an input length of 0.00001: just
  // enough to ignore a zero stick. Completing lowers IsJoystick, which keeps this from firing
  // again on the next frame.
  if (IsJoystick && controller && engine::Vec3::SqrMagnitude(controller->input()) >= 1e-10f)
    OnCompleteTutorial(TutorialState::ShowJoystick);
  if (IsCageMovement && cagePushcontroller &&
      engine::Vec3::SqrMagnitude(cagePushcontroller->inputDirection) >= 1e-10f) {
    OnCompleteTutorial(TutorialState::CageMovement);
    IsCageMovement = false;
  }
}

// ---- records ----------------------------------------------------------------------------------

int TutorialManager::GetIndexByName(const std::string& name) const {
  // The match is exact, case included, and the first record wins if two share a name. An unknown
  // name gives -1, which callers must test before indexing.
  for (size_t i = 0; i < Tutorials.size(); ++i)
    if (Tutorials[i].Name == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the Tutorials vector, so it must not be kept across a change to that
// vector. It is null when the state has no record.
Tutorial* TutorialManager::GetTutorial(TutorialState state) {
  int i = GetIndexByName(TutorialStateName(state));
  return i < 0 ? nullptr : &Tutorials[static_cast<size_t>(i)];
}

// Applies only the two button lists of a record; SetValues handles the visible part. A button in
// neither list keeps the state an earlier step gave it.
void TutorialManager::CheckButtonsIntractable(const std::string& name) {
  int i = GetIndexByName(name);
  if (i < 0) {
    engine::Log::Warning("[Tutorial] No tutorial record named {0}", name);
    return;
  }
  // Enabling comes first, so a button that stands in both lists ends up disabled.
  for (auto& b : Tutorials[static_cast<size_t>(i)].IntractableButons)
    if (engine::Button* button = b.Get()) button->SetInteractable(true);
  for (auto& b : Tutorials[static_cast<size_t>(i)].NotIntractableButons)
    if (engine::Button* button = b.Get()) button->SetInteractable(false);
}

void TutorialManager::MatchAnchorsAndPivots(engine::RectTransform* target, engine::RectTransform* source) {
  target->SetAnchorMin(source->anchorMin());
  target->SetAnchorMax(source->anchorMax());
  target->SetPivot(source->pivot());
}

// The target lands on the source's world position. The anchored position is counted from the
// target's anchor reference, so that is taken off the point in the parent's space (taking the point
// as it is puts a target with anchors away from the parent's pivot off its spot, off screen for
// top anchors). The platform has no layout groups, so there is none to switch off around the move.
void TutorialManager::AdjustPosition(engine::RectTransform* target, engine::RectTransform* source) {
  // A record without a position, or a missing target, leaves the target where the previous step
  // put it.
  if (!target || !source) return;
  // The anchors have to be copied before anchorReference is read below, since the offset depends
  // on the target's new anchors and not on its old ones.
  MatchAnchorsAndPivots(target, source);
  engine::Transform* parent = target->transform()->parent();
  engine::Vector3 world = source->transform()->position();
  engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  // With a local point of (100, 300) and an anchor reference of (0, 500), the anchored position
  // becomes (100, -200).
  target->SetAnchoredPosition(engine::Vector2(local.x, local.y) - target->anchorReference());
}

// Fills the shared dialogue, text and hand from one record. Contents and positions are set first
// and visibility last, so nothing is turned on with the previous step's values. An unknown name
// logs a warning and leaves the screen unchanged.
void TutorialManager::SetValues(const std::string& name) {
  int i = GetIndexByName(name);
  if (i < 0) {
    engine::Log::Warning("[Tutorial] No tutorial record named {0}", name);
    return;
  }
  // Holds the index of the record being shown, not a number of records.
  tutorialCount = i;
  Tutorial& t = Tutorials[static_cast<size_t>(i)];
  engine::RectTransform* handRect = Hand ? Hand->GetComponent<engine::RectTransform>() : nullptr;
  AdjustPosition(DescriptionDialogue.Get(), t.DialogueShownPositions.Get());
  AdjustPosition(handRect, t.HandPositions.Get());
  if (Hand) Hand->transform()->SetLocalEulerAngles({0.f, 0.f, t.HandRotations});
  if (DescriptionText)
    if (auto* ticker = DescriptionText->GetComponent<TickerText>())
      ticker->message = engine::Localization::GetText(t.DescriptionTextWordIDs);
  // The name must be set before the hand is activated below, because TutorialHandController plays
  // AnimationName in OnEnable.
  if (Hand)
    if (auto* hand = Hand->GetComponent<TutorialHandController>())
      hand->AnimationName = TutorialHandAnimationName(t.tutorialHandAnimationType);
  SetActive(Hand, t.HandShows);
  // One flag of the record governs both dialogue and text, so they appear and disappear together.
  if (DescriptionDialogue) DescriptionDialogue->gameObject()->SetActive(t.DialogueShows);
  if (DescriptionText) DescriptionText->gameObject()->SetActive(t.DialogueShows);
}

// ---- common pieces ----------------------------------------------------------------------------

void TutorialManager::CommonCodeInStartTutorial(engine::GameObject* player) {
  // The second argument is false when a step opens and true when it closes, so false is the value
  // that holds the player still.
  Utilities::FreezCharacterMovement(player, false);
  SetOnBoarding(true);
  SetActive(BlackPanel, true);
}

// The common opening plus TextCompletionCheck. The tunnel steps call CommonCodeInStartTutorial
// directly and so leave that object alone.
void TutorialManager::OpenFor(engine::GameObject* player) {
  SetActive(TextCompletionCheck, true);
  CommonCodeInStartTutorial(player);
}

// Counterpart of CommonCodeInStartTutorial: releases the player and clears the panels. It also
// saves, so record fields a step changes beforehand, such as IsHintShow in HintBook, are already
// part of this save.
void TutorialManager::CommonCodeOnTutorialComplete(engine::GameObject* player) {
  Utilities::FreezCharacterMovement(player, true);
  SetActive(BlackPanel, false);
  if (DescriptionDialogue) DescriptionDialogue->gameObject()->SetActive(false);
  if (DescriptionText) DescriptionText->gameObject()->SetActive(false);
  SetOnBoarding(false);
  SaveRecord();
}

// The value is the enum number of the finished step, for example 6 for ControlSwitch. It replaces
// the earlier number, so only the last one saved is kept.
void TutorialManager::SaveTutorialState(int value) {
  if (GameData* record = Record()) record->TutorialStateValue = value;
  SaveRecord();
}

// A missing record gives 0, the same value as ShowJoystick, so a caller cannot tell the two apart.
int TutorialManager::LoadTutorialState() const {
  GameData* record = Record();
  return record ? record->TutorialStateValue : 0;
}

// Gives back the buttons blocked by the first record, taken by its place in the list and not by
// name. The switch button is disabled last, so it stays off even if that list has just enabled it.
void TutorialManager::FirstLevelTutorialComplete() {
  if (!Tutorials.empty())
    for (auto& b : Tutorials.front().NotIntractableButons)
      if (engine::Button* button = b.Get()) button->SetInteractable(true);
  if (engine::Button* button = SwitchButton()) button->SetInteractable(false);
}

// Turns the switch button off, whatever the name suggests. Completing ControlSwitch schedules it
// by name to run 1.1 seconds later.
void TutorialManager::ControlChangeButtonEnable() {
  if (engine::Button* button = SwitchButton()) button->SetInteractable(false);
}

// Acts only while the onboarding panel is really visible, parents included, so a tap at other
// times does not touch the ticker.
void TutorialManager::CompleteTextInstantly() {
  GameplayUIStateManager* ui = Screen();
  engine::GameObject* onboarding = ui ? ui->OnBoardingPanel.Get() : nullptr;
  if (!onboarding || !onboarding->activeInHierarchy() || !DescriptionText) return;
  if (auto* ticker = DescriptionText->GetComponent<TickerText>()) ticker->CompleteTextInstantly();
}

// ---- starting a step --------------------------------------------------------------------------

engine::Routine TutorialManager::OnTutorialStart(TutorialState state, bool isTutorialShow) {
  // The manager can be destroyed during a wait, so this reference is tested after each co_await
  // before a member is used. A new wait in any case needs the same test.
  engine::Ref<TutorialManager> self(this);
  const std::string name = TutorialStateName(state);
  // Sent before the step's own flag is looked at, so a start is reported even for a call that then
  // shows nothing.
  if (IsPending()) FirebaseFunnel::Ftue_Step(static_cast<int>(state), name, Ftue_step_status::start);
  const bool show = isTutorialShow;
  switch (state) {
    case TutorialState::ShowJoystick:
      // The buttons are narrowed even if the joystick step is already done. Otherwise the joystick
      // is hidden and comes back with the hand and dialogue after 1 + 0.5 = 1.5 seconds.
      CheckButtonsIntractable(name);
      if (!IsJoystick) co_return;
      SetActive(TextCompletionCheck, true);
      SetActive(Joystick, false);
      co_await engine::WaitForSeconds(1.f);
      if (!self) co_return;
      SetActive(BlackPanel, true);
      co_await engine::WaitForSeconds(0.5f);
      if (!self) co_return;
      SetActive(Joystick, true);
      SetValues(name);
      co_return;
    case TutorialState::FemaleJump:
    case TutorialState::ControlSwitch: {
      const bool flag = state == TutorialState::FemaleJump ? IsFemaleJump : IsControlSwitch;
      if (flag && show) {
        OpenFor(Player(1));
        co_await engine::WaitForSeconds(0.5f);
        if (!self) co_return;
        SetValues(name);
      }
      // Outside the if on purpose of the rule that a step's button lists apply even when its
      // dialogue is not shown.
      CheckButtonsIntractable(name);
      co_return;
    }
    case TutorialState::IntractionSign:
      if (IsIntractionSign && show) {
        OpenFor(Player(1));
        co_await engine::WaitForSeconds(0.5f);
        if (!self) co_return;
        SetValues(name);
        // This step needs no input: it closes itself 3 seconds after its values appear, 3.5
        // seconds after opening. Invoke finds the method by its text, so a rename must be made
        // here and in Bind as well.
        Invoke("OnCompleteIntactionTutorial", 3.f);
      }
      CheckButtonsIntractable(name);
      co_return;
    case TutorialState::CageMovement:
      // The pending ghost is dropped first. The flag is raised before the show test because Update
      // waits for it, so the step can end even when nothing is displayed. Player 1 is not frozen
      // here, as push input is what completes the step.
      StopNextTutorialCoroutine();
      IsCageMovement = true;
      if (!show) co_return;
      SetOnBoarding(true);
      SetActive(BlackPanel, true);
      co_await engine::WaitForSeconds(0.5f);
      if (!self) co_return;
      SetValues(name);
      co_return;
    case TutorialState::ActionExit:
      if (IsActionExit && show) {
        OpenFor(Player(1));
        // Takes off the listener that OnActionEnterTutorial added, so pressing the push button no
        // longer leads to AddFunctionOnAction.
        if (PushObjectButton) PushObjectButton->onClick.RemoveAllListeners();
        SetValues(name);
        // An earlier subscription is removed before a new one is made, so starting this step twice
        // still gives one call per release. The source is remembered because the listener must be
        // taken off the same controller it was added to.
        if (releaseSource_) releaseSource_->onFinish.RemoveListener(releaseListener_);
        releaseSource_ = cagePushcontroller;
        if (releaseSource_)
          releaseListener_ = releaseSource_->onFinish.AddListener([self] {
            if (self) self->OnPushReleased();
          });
      }
      co_await engine::WaitForSeconds(0.5f);
      if (!self) co_return;
      CheckButtonsIntractable(name);
      co_return;
    case TutorialState::BoySpecialJump:
      // No SetValues here: the showcase ends by opening SuperJumpPanel, and closing that panel
      // applies the record through CloseAbilityPanel. It runs as its own coroutine, so the buttons
      // below are narrowed without waiting for it.
      if (IsBoySpecialJump && show) StartCoroutine(OnShowsPlayerPowerUp(Player(2), Ability::SuperJump));
      CheckButtonsIntractable(name);
      co_return;
    case TutorialState::HintBook: {
      // This step is governed by the saved IsHintShow and not by a member flag. Start raises it
      // while the tutorial is pending and completing the step lowers it.
      GameData* record = Record();
      if (!record || !record->IsHintShow) co_return;
      if (show) {
        SetActive(TextCompletionCheck, true);
        CommonCodeInStartTutorial(Player(2));
        if (GameplayUIStateManager* ui = Screen())
          if (engine::Canvas* nav = ui->HudNavigationCanvas.Get()) nav->SetEnabled(false);
        // The navigation canvas turned off above stays off until the HintBook case of
        // OnCompleteTutorial enables it again.
        co_await engine::WaitForSeconds(0.5f);
        if (!self) co_return;
        SetValues(name);
      }
      CheckButtonsIntractable(name);
      co_return;
    }
    case TutorialState::MaleOnCage:
      // The stop has to come before completing: it finds the ghost to hide through nextTutorial,
      // which completing moves on to MalePully. The step itself shows nothing and is complete as
      // soon as it starts.
      StopNextTutorialCoroutine();
      if (IsMaleOnCage && show) OnCompleteTutorial(TutorialState::MaleOnCage);
      co_return;
    case TutorialState::ControlSwitchToFemale:
      if (IsControlSwitchToFemale && show) {
        SetActive(TextCompletionCheck, true);
        CommonCodeInStartTutorial(Player(2));
        co_await engine::WaitForSeconds(0.5f);
        if (!self) co_return;
        SetValues(name);
      }
      CheckButtonsIntractable(name);
      co_return;
    case TutorialState::LevelCompletor:
      if (IsLevelCompletor && show) {
        // Nobody is frozen and no panel opens; the step shows its record and starts the wait for a
        // ghost hint.
        SetValues(name);
        NextTutorialStart();
      }
      co_return;
    case TutorialState::ShowCameraMovement:
      // The show argument is not used. Completing ShowJoystick also lowers IsCameraMovement, so a
      // start after that only narrows the buttons.
      if (IsCameraMovement) {
        co_await engine::WaitForSeconds(0.5f);
        if (!self) co_return;
        Utilities::FreezCharacterMovement(Player(1), false);
        SetOnBoarding(true);
        SetValues(name);
      }
      CheckButtonsIntractable(name);
      co_return;
    case TutorialState::TunnelClimb:
      if (IsTunnel && show) {
        SetActive(ClimbHereText, true);
        CommonCodeInStartTutorial(Player(2));
        co_await engine::WaitForSeconds(0.5f);
        if (!self) co_return;
        SetValues(name);
        // The timer closes the dialogue after 5 seconds but leaves IsTunnel raised; that flag
        // falls only in OnTunnelClimbingTutorialComplete, when the climb is done.
        Invoke("OnCompleteTunnelClimbTutorial", 5.f);
      }
      co_return;
    case TutorialState::TunnelJump:
      // There is no timer here: the player is held and the display stays until
      // OnTunnelJumpComplete.
      if (IsTunnelJump && show) {
        CommonCodeInStartTutorial(Player(2));
        co_await engine::WaitForSeconds(0.5f);
        if (!self) co_return;
        SetValues(name);
      }
      co_return;
    default:  // ActionEnter starts with the push controls; MalePully has no start; the showcases none
      co_return;
  }
}

// ---- ending a step ----------------------------------------------------------------------------

void TutorialManager::OnCompleteTutorial(TutorialState state) {
  // Once the tutorial is over, late timers and listeners end here, with no event sent and nothing
  // saved.
  if (!IsPending()) return;
  FirebaseFunnel::Ftue_Step(static_cast<int>(state), TutorialStateName(state), Ftue_step_status::complete);
  engine::GameObject* p1 = Player(1);
  engine::GameObject* p2 = Player(2);
  // The cases share a pattern: lower the flag, release the player, save the number, name the next
  // step. Naming it shows nothing by itself; its ghost appears only if NextTutorialStart is called
  // too.
  switch (state) {
    case TutorialState::ShowJoystick:
      IsJoystick = IsCameraMovement = false;
      CommonCodeOnTutorialComplete(p1);
      SaveTutorialState(0);
      // The camera step counts as done together with the joystick, so 15 overwrites the 0 just
      // saved and is the value that remains.
      SaveTutorialState(15);
      nextTutorial = TutorialState::FemaleJump;
      break;
    case TutorialState::FemaleJump:
      IsFemaleJump = false;
      CommonCodeOnTutorialComplete(p1);
      SaveTutorialState(1);
      nextTutorial = TutorialState::IntractionSign;
      break;
    case TutorialState::IntractionSign:
      IsIntractionSign = false;
      CommonCodeOnTutorialComplete(p1);
      SaveTutorialState(2);
      nextTutorial = TutorialState::ActionEnter;
      NextTutorialStart();
      break;
    case TutorialState::ActionEnter:
      IsActionEnter = false;
      CommonCodeOnTutorialComplete(p1);
      SaveTutorialState(3);
      nextTutorial = TutorialState::CageMovement;
      if (FiniteStateHandler* hub = Hub()) hub->FreezJumpWhilePush(false);
      break;
    case TutorialState::CageMovement:
      IsCageMovement = false;
      CommonCodeOnTutorialComplete(p1);
      SaveTutorialState(4);
      nextTutorial = TutorialState::ActionExit;
      break;
    case TutorialState::ActionExit:
      CommonCodeOnTutorialComplete(p1);
      SaveTutorialState(5);
      nextTutorial = TutorialState::ControlSwitch;
      break;
    case TutorialState::ControlSwitch:
      // IsActionExit falls here and not in the ActionExit case, so CheckTutorialsCollider keeps
      // treating the exit step as open until the switch is done.
      IsActionExit = IsControlSwitch = false;
      CommonCodeOnTutorialComplete(p2);
      SaveTutorialState(6);
      nextTutorial = TutorialState::BoySpecialJump;
      SetActive(SpecialJumpPortal, true);
      Invoke("ControlChangeButtonEnable", 1.1f);
      break;
    case TutorialState::BoySpecialJump:
      SetActive(SuperJumpPanel, false);
      IsBoySpecialJump = false;
      CommonCodeOnTutorialComplete(p2);
      SaveTutorialState(7);
      nextTutorial = TutorialState::HintBook;
      break;
    case TutorialState::HintBook: {
      if (GameData* record = Record()) record->IsHintShow = false;
      PlayerStateManager* players = Players();
      // Either player may be in control when the hint book closes, so the current one is released
      // instead of a fixed number.
      engine::Transform* controlled = players ? players->CurrentPlayer() : nullptr;
      CommonCodeOnTutorialComplete(controlled ? controlled->gameObject() : nullptr);
      SaveTutorialState(8);
      nextTutorial = TutorialState::MaleOnCage;
      if (GameplayUIStateManager* ui = Screen()) {
        if (engine::Canvas* nav = ui->HudNavigationCanvas.Get()) nav->SetEnabled(true);
        ui->EnableGameplayUI(GameplayUIStateManager::EnableUI::TaplixsButton);
      }
      SetActive(HintSystemTrigger, true);
      NextTutorialStart();
      break;
    }
    case TutorialState::MaleOnCage:
      // CommonCodeOnTutorialComplete is not called because the start of this step neither froze a
      // player nor opened a panel.
      IsMaleOnCage = false;
      SaveTutorialState(9);
      nextTutorial = TutorialState::MalePully;
      NextTutorialStart();
      break;
    case TutorialState::MalePully:
      // Must run while nextTutorial still names the step whose ghost is up. It may also reset
      // nextTutorial to none, so the assignment below has to follow it.
      StopNextTutorialCoroutine();
      IsMalePully = false;
      SaveTutorialState(10);
      nextTutorial = TutorialState::LevelCompletor;
      break;
    case TutorialState::ControlSwitchToFemale:
      IsControlSwitchToFemale = false;
      CommonCodeOnTutorialComplete(p1);
      SaveTutorialState(11);
      nextTutorial = TutorialState::LevelCompletor;
      break;
    case TutorialState::LevelCompletor:
      IsLevelCompletor = false;
      // From here on IsPending is false, so Update and further completions do nothing.
      if (GameData* record = Record()) record->IsTutorialComplete = false;  // written by the next save
      break;
    case TutorialState::ShowCameraMovement:
      IsCameraMovement = false;
      CommonCodeOnTutorialComplete(p1);
      SaveTutorialState(15);
      break;
    case TutorialState::TunnelClimb:
      CommonCodeOnTutorialComplete(p2);
      SaveTutorialState(16);
      break;
    default:  // FemaleFreezeEffect, FemaleSmashAbility, TunnelJump, none: the analytics event only
      break;
  }
}

void TutorialManager::OnCompleteIntactionTutorial() { OnCompleteTutorial(TutorialState::IntractionSign); }

void TutorialManager::OnCompleteTunnelClimbTutorial() { OnCompleteTutorial(TutorialState::TunnelClimb); }

void TutorialManager::ActiveControlSwitchTutorial() {
  StartCoroutine(OnTutorialStart(TutorialState::ControlSwitch, true));
}

// Click listener of the push button. The first click lowers IsActionEnter, so repeated clicks, or
// a listener added more than once, have no further effect.
void TutorialManager::AddFunctionOnAction() {
  if (IsActionEnter) OnCompleteTutorial(TutorialState::ActionEnter);
}

void TutorialManager::OnTunnelClimbingTutorialComplete() {
  if (!IsTunnel) return;
  SetActive(ClimbHereText, false);
  // The climb is closed before the jump opens. In the other order, closing would release player 2
  // and hide the panels the jump step had just put up.
  OnCompleteTutorial(TutorialState::TunnelClimb);
  StartCoroutine(OnTutorialStart(TutorialState::TunnelJump, true));
  IsTunnel = false;
  SaveRecord();
}

void TutorialManager::OnTunnelJumpComplete() {
  if (!IsTunnelJump) return;
  // Closes and saves on its own, since the TunnelJump case of OnCompleteTutorial does neither.
  CommonCodeOnTutorialComplete(Player(2));
  SaveTutorialState(17);
  IsTunnelJump = false;
  SaveRecord();
}

// ---- ghost hints of the next step --------------------------------------------------------------

void TutorialManager::NextTutorialStart() {
  // The flag is raised even if a wait already runs. That wait reads nextTutorial when it ends, so
  // it serves the newest step and no second one is needed.
  isNextTutorialStart = true;
  if (!nextTutorialCoroutine) nextTutorialCoroutine = StartCoroutine(CheckNextTutorialStart(NextTutorialTime));
}

engine::Routine TutorialManager::CheckNextTutorialStart(float timeOut) {
  co_await engine::WaitForSeconds(timeOut);
  // The flag is tested after the wait, so lowering it in the meantime is enough to keep the ghost
  // hidden; the coroutine itself is not stopped.
  if (!isNextTutorialStart) co_return;
  Tutorial* next = GetTutorial(nextTutorial);
  if (next && next->canShowGhostTutorial) SetActive(next->GhostTutorial, true);
}

// The handle is dropped only with a ghost to hide; until then no new wait starts.
void TutorialManager::StopNextTutorialCoroutine() {
  // Lowered before the early return below, so a running wait is called off even when there is no
  // ghost to hide.
  isNextTutorialStart = false;
  Tutorial* next = nextTutorialCoroutine ? GetTutorial(nextTutorial) : nullptr;
  if (!next || !next->GhostTutorial) return;
  SetActive(next->GhostTutorial, false);
  nextTutorialCoroutine = {};
  nextTutorial = TutorialState::none;
}

// ---- ability showcases -------------------------------------------------------------------------

engine::Routine TutorialManager::OnShowsPlayerPowerUp(engine::GameObject* player, Ability ability) {
  return Showcase(engine::Ref<engine::GameObject>(player), ability, false);
}

// Differs from OnShowsPlayerPowerUp in two ways: the player is turned to the point's rotation
// instead of to zero, and the panel at the end is the super jump one.
engine::Routine TutorialManager::OnShowFemalePowerUp(engine::GameObject* player) {
  return Showcase(engine::Ref<engine::GameObject>(player), Ability::SuperJump, true);
}

// Moves the player to the point, plays the power animation under the special camera, then opens
// the ability's panel. With a length of 1 second this takes 1.5 + (1 + 2.5) + 1 = 6 seconds. The
// player stays frozen at the end; releasing it is left to the completion of the step.
engine::Routine TutorialManager::Showcase(engine::Ref<engine::GameObject> player, Ability ability, bool turnToPoint) {
  engine::Ref<TutorialManager> self(this);
  if (!player) co_return;
  engine::Transform* t = player->transform();
  // Without an AnimationPoint the player performs where it stands and the rest of the sequence is
  // unchanged.
  if (AnimationPoint) {
    engine::TransformTweens::Move(t, AnimationPoint->position(), 1.f);
    engine::Vector3 euler = turnToPoint ? AnimationPoint->eulerAngles() : engine::Vector3(0.f, 0.f, 0.f);
    engine::TransformTweens::Rotate(t, euler, 1.f);
  }
  SetBlendTime(1.f);
  SetActive(SpecialJumpCamera, true);
  Utilities::FreezCharacterMovement(player.Get(), false);
  engine::Ref<engine::Animator> animator(player->GetComponentInChildren<engine::Animator>());
  // Longer than the 1-second move, turn and camera blend, so all three are finished before the
  // animation starts.
  co_await engine::WaitForSeconds(1.5f);
  if (!self || !player) co_return;
  UiLook::PlayClick("Superpower");
  // Stays 0 when the player has no animator, which leaves a plain wait of 2.5 seconds.
  float length = 0.f;
  if (engine::Animator* a = animator.Get()) {
    a->Play("Power");
    // The request acts at the animator's next update: this is the state before "Power".
    length = a->GetCurrentState(0).length;
  }
  co_await engine::WaitForSeconds(length + 2.5f);
  if (!self) co_return;
  SetActive(SpecialJumpCamera, false);
  co_await engine::WaitForSeconds(1.f);
  if (!self) co_return;
  // The short blend lasts while the panel is open; the OnClose handlers set it back to 1 second.
  SetBlendTime(0.1f);
  SetOnBoarding(true);
  SetActive(BlackPanel, true);
  if (ability == Ability::SmashAbility) SetActive(SmashAbilityPanal, true);
  else if (ability == Ability::FreezAbility) SetActive(FreezAbilityPanal, true);
  else SetActive(SuperJumpPanel, true);
}

// The three OnClose handlers work alike: click sound, normal blend time, then a coroutine that
// hides the panel and shows the step's dialogue.
void TutorialManager::OnCloseSuperJumpPanel() {
  UiLook::PlayClick("UI_Click_2");
  SetBlendTime(1.f);
  StartCoroutine(OnSetSuperJumpValues());
}

void TutorialManager::OnCloseFreezAbilityPanel() {
  UiLook::PlayClick("UI_Click_2");
  SetBlendTime(1.f);
  StartCoroutine(OnSetFreezValues());
}

void TutorialManager::OnCloseSmashAbilityPanel() {
  UiLook::PlayClick("UI_Click_2");
  SetBlendTime(1.f);
  StartCoroutine(OnSetSmashValues());
}

engine::Routine TutorialManager::OnSetSuperJumpValues() { return CloseAbilityPanel(SuperJumpPanel, Ability::SuperJump); }
engine::Routine TutorialManager::OnSetFreezValues() { return CloseAbilityPanel(FreezAbilityPanal, Ability::FreezAbility); }
engine::Routine TutorialManager::OnSetSmashValues() { return CloseAbilityPanel(SmashAbilityPanal, Ability::SmashAbility); }

// Second half of a showcase. The onboarding and black panels opened by Showcase are still up, so
// only the ability panel is swapped for the step's dialogue. The ability's button becomes usable
// last, once the explanation is on screen.
engine::Routine TutorialManager::CloseAbilityPanel(engine::Ref<engine::GameObject> panel, Ability ability) {
  engine::Ref<TutorialManager> self(this);
  SetActive(TextCompletionCheck, true);
  SetActive(panel, false);
  co_await engine::WaitForSeconds(0.5f);
  if (!self) co_return;
  if (ability == Ability::SuperJump) {
    SetValues("BoySpecialJump");
    SetButtonInteractable(SpecialJumpButton.Get(), true);
    co_return;
  }
  const bool freeze = ability == Ability::FreezAbility;
  engine::Ref<engine::GameObject> button = freeze ? FreezeEffectButton : SmashEffectButton;
  // Start may have hidden this button while the ability was still to be shown, so it is activated
  // before it is made interactable.
  SetActive(button, true);
  // These record names are shorter than the state names, "FemaleFreeze" against
  // "FemaleFreezeEffect", so the records must carry these exact texts and GetTutorial would not
  // find them by state.
  SetValues(freeze ? "FemaleFreeze" : "FemaleSmash");
  // Either showcase clears both flags, so the other one is not shown afterwards.
  if (GameData* record = Record()) record->IsFemaleFreeze = record->IsFemaleSmash = false;
  SaveRecord();
  SetButtonInteractable(button.Get(), true);
}

// ---- exit-plate ghosts -------------------------------------------------------------------------

GhostLevelButtonProperties& TutorialManager::GetGroupProperties(GhostLevelButtonsGroup group) {
  // Every value but Group_1 gives the second group, None included. A reference to the member is
  // returned, which lets CheckGroup compare addresses.
  return group == GhostLevelButtonsGroup::Group_1 ? GhostLevelButtonPropertiesGroup_1 : GhostLevelButtonPropertiesGroup_2;
}

void TutorialManager::SetGhostsActive(GhostLevelButtonProperties& group, bool female, bool male) {
  SetActive(group.FemaleGhost, female);
  SetActive(group.MaleGhost, male);
}

// Shows which plate is left for whom. If player 1 steps on a Group_1 plate, both ghosts there
// vanish and the male ghost shows at group 2. If player 1 steps off, the female ghost returns at
// group 1 while the male one stays at group 2. For player 2 the roles are swapped.
void TutorialManager::CheckGroup(engine::GameObject* player, GhostLevelButtonsGroup group, bool isTriggerEnter) {
  GhostLevelButtonProperties& named = GetGroupProperties(group);
  GhostLevelButtonProperties& other = &named == &GhostLevelButtonPropertiesGroup_1 ? GhostLevelButtonPropertiesGroup_2
                                                                                   : GhostLevelButtonPropertiesGroup_1;
  // Player 1 counts as the female one; anything else, a null player included, is handled as the
  // male.
  const bool female = player && player == Player(1);
  if (isTriggerEnter) SetGhostsActive(named, false, false);
  else SetGhostsActive(named, female, !female);
  SetGhostsActive(other, !female, female);
}

// Hides both groups through their parents, whichever ghosts are on, and ends the whole tutorial. A
// second call stops at the first line because nothing is pending any more.
void TutorialManager::GroupOff() {
  if (!IsPending()) return;
  SetActive(GhostLevelButtonPropertiesGroup_1.Parent, false);
  SetActive(GhostLevelButtonPropertiesGroup_2.Parent, false);
  OnCompleteTutorial(TutorialState::LevelCompletor);
}

// ---- push steps --------------------------------------------------------------------------------

void TutorialManager::OnActionEnterTutorial() {
  // The flag stays up until the push button is clicked, so the prompt can open again each time
  // this is called before then.
  if (!IsActionEnter) return;
  Utilities::FreezCharacterMovement(Player(1), false);
  SetOnBoarding(true);
  SetActive(BlackPanel, true);
  CheckButtonsIntractable("ActionEnter");
  SetValues("ActionEnter");
  engine::Ref<TutorialManager> self(this);
  if (PushObjectButton) PushObjectButton->onClick.AddListener([self] {
    if (self) self->AddFunctionOnAction();
  });
}

// Takes the prompt away without completing the step: the flag is not touched and nothing is saved.
// After the step is complete it does nothing, so it cannot release a player that a later step has
// frozen.
void TutorialManager::OnActionExitTutorial() {
  if (!IsActionEnter) return;
  Utilities::FreezCharacterMovement(Player(1), true);
  SetOnBoarding(false);
  SetActive(BlackPanel, false);
}

// The release listener takes itself off, so letting go a second time does nothing.
void TutorialManager::OnPushReleased() {
  if (releaseSource_) releaseSource_->onFinish.RemoveListener(releaseListener_);
  releaseSource_.Reset();
  if (!IsActionExit) return;
  OnCompleteTutorial(TutorialState::ActionExit);
  // Completing the step has just released player 1, so the freeze must come after it. It bridges
  // the 1.5 seconds until ControlSwitch opens.
  Utilities::FreezCharacterMovement(Player(1), false);
  Invoke("ActiveControlSwitchTutorial", 1.5f);
}

// ---- triggers ---------------------------------------------------------------------------------

void TutorialManager::CheckTutorialsCollider(TutorialState state, engine::GameObject* trigger) {
  // Switches off a trigger whose step is already done. The flags are read from the current
  // manager, and with no manager the trigger is left alone.
  TutorialManager* t = Current();
  GameData* record = Record();
  if (!t || !trigger) return;
  bool done = false;
  switch (state) {
    case TutorialState::FemaleJump: done = !t->IsFemaleJump; break;
    case TutorialState::BoySpecialJump: done = !t->IsBoySpecialJump; break;
    // For the steps kept in the record, a missing record counts as done, so their triggers are
    // switched off.
    case TutorialState::HintBook: done = !record || !record->IsHintShow; break;
    case TutorialState::IntractionSign: done = !t->IsIntractionSign; break;
    case TutorialState::ActionExit: done = !t->IsActionExit; break;
    case TutorialState::TunnelClimb: done = !t->IsTunnel; break;
    case TutorialState::FemaleFreezeEffect: done = !record || !record->IsFemaleFreeze; break;
    case TutorialState::FemaleSmashAbility: done = !record || !record->IsFemaleSmash; break;
    // The remaining states are never reported as done here, so their triggers stay active.
    default: break;
  }
  if (done) trigger->SetActive(false);
}

// The texts are the names under which fields and methods are reached from outside the C++ code,
// odd spellings included. The four methods this code starts through Invoke are listed too, so a
// name has to be changed in both places together.
void TutorialManager::Bind(engine::ClassBinder<TutorialManager>& b) {
  using M = TutorialManager;
  b.Field("IsJoystick", &M::IsJoystick)
      .Field("IsCameraMovement", &M::IsCameraMovement)
      .Field("IsFemaleJump", &M::IsFemaleJump)
      .Field("IsBoySpecialJump", &M::IsBoySpecialJump)
      .Field("IsIntractionSign", &M::IsIntractionSign)
      .Field("IsActionEnter", &M::IsActionEnter)
      .Field("IsActionExit", &M::IsActionExit)
      .Field("IsControlSwitch", &M::IsControlSwitch)
      .Field("IsTunnel", &M::IsTunnel)
      .Field("IsTunnelJump", &M::IsTunnelJump)
      .Field("IsMaleOnCage", &M::IsMaleOnCage)
      .Field("IsMalePully", &M::IsMalePully)
      .Field("IsLevelCompletor", &M::IsLevelCompletor)
      .Field("IsControlSwitchToFemale", &M::IsControlSwitchToFemale)
      .Field("IsCageMovement", &M::IsCageMovement)
      .Field("nextTutorial", &M::nextTutorial)
      .Field("Tutorials", &M::Tutorials)
      .Field("DescriptionDialogue", &M::DescriptionDialogue)
      .Field("DescriptionText", &M::DescriptionText)
      .Field("Hand", &M::Hand)
      .Field("Joystick", &M::Joystick)
      .Field("TextCompletionCheck", &M::TextCompletionCheck)
      .Field("PushObjectButton", &M::PushObjectButton)
      .Field("ClimbHereText", &M::ClimbHereText)
      .Field("BlackPanel", &M::BlackPanel)
      .Field("SuperJumpPanel", &M::SuperJumpPanel)
      .Field("FreezAbilityPanal", &M::FreezAbilityPanal)
      .Field("SmashAbilityPanal", &M::SmashAbilityPanal)
      .Field("SpecialJumpCamera", &M::SpecialJumpCamera)
      .Field("AnimationPoint", &M::AnimationPoint)
      .Field("SpecialJumpPortal", &M::SpecialJumpPortal)
      .Field("SpecialJumpButton", &M::SpecialJumpButton)
      .Field("FreezeEffectButton", &M::FreezeEffectButton)
      .Field("SmashEffectButton", &M::SmashEffectButton)
      .Field("BirdFollowCamera", &M::BirdFollowCamera)
      .Field("HintSystemTrigger", &M::HintSystemTrigger)
      .Field("GhostLevelButtonPropertiesGroup_1", &M::GhostLevelButtonPropertiesGroup_1)
      .Field("GhostLevelButtonPropertiesGroup_2", &M::GhostLevelButtonPropertiesGroup_2)
      .Field("NextTutorialTime", &M::NextTutorialTime)
      .Method("OnCloseSuperJumpPanel", &M::OnCloseSuperJumpPanel)
      .Method("OnCloseFreezAbilityPanel", &M::OnCloseFreezAbilityPanel)
      .Method("OnCloseSmashAbilityPanel", &M::OnCloseSmashAbilityPanel)
      .Method("CompleteTextInstantly", &M::CompleteTextInstantly)
      .Method("AddFunctionOnAction", &M::AddFunctionOnAction)
      .Method("OnTunnelClimbingTutorialComplete", &M::OnTunnelClimbingTutorialComplete)
      .Method("OnTunnelJumpComplete", &M::OnTunnelJumpComplete)
      .Method("FirstLevelTutorialComplete", &M::FirstLevelTutorialComplete)
      .Method("GroupOff", &M::GroupOff)
      .Method("ControlChangeButtonEnable", &M::ControlChangeButtonEnable)
      .Method("ActiveControlSwitchTutorial", &M::ActiveControlSwitchTutorial)
      .Method("OnCompleteIntactionTutorial", &M::OnCompleteIntactionTutorial)
      .Method("OnCompleteTunnelClimbTutorial", &M::OnCompleteTunnelClimbTutorial)
      .Method("NextTutorialStart", &M::NextTutorialStart)
      .Method("StopNextTutorialCoroutine", &M::StopNextTutorialCoroutine);
}

}  // namespace game
