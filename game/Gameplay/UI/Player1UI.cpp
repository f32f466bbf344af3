/*
 * Drives player 1's jump, hammer and freeze buttons and keeps the freeze gauge in step with the
 * water. A hammer press locks the player's input, then a delayed call restores it while a separate
 * routine counts the cooldown. The freeze button moves between FreezeRoutine, StartUnfreezeRoutine
 * and FreezeCooldown through the flags isFreezing, isUnfreezing and isOnCooldown. Those routines
 * share currentFill, which is copied from the gauge images as their tweens run, so a press in
 * mid-course carries on from the level on screen. Routines check a Ref to the panel after each
 * wait, since they can outlive it.
 */
#include "game/Gameplay/UI/Player1UI.h"

#include "engine/anim/Animator.h"
#include "engine/character/LadderAction.h"
#include "engine/core/Time.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GaugeTween.h"
#include "game/Gameplay/UI/HubRoutines.h"
#include "game/MainMenu/LevelSelectionManager.h"

namespace game {

namespace {

// Both are compared with LevelSelectionManager::currentLevelIndex in Start, so they follow that
// index's numbering.
constexpr int kFreezeIntroLevel = 10;
constexpr int kSmashIntroLevel = 20;

// Walks from the hub to the current level and gives null at the first gap. Callers look it up at
// the moment of use instead of keeping the pointer, so they get the manager of the level then
// current.
FreezeAbilityManager* LevelFreezeManager() {
  FiniteStateHandler* hub = Hub();
  GameplayLevelsHandler* levels = hub ? hub->gameplayLevelsHandler.Get() : nullptr;
  LevelHandler* level = levels ? levels->currentLevelHandler.Get() : nullptr;
  return level ? level->freezeAbilityManager.Get() : nullptr;
}

}  // namespace

engine::Button* Player1UI::HammerButtonWidget() const {
  engine::GameObject* g = HammerButton.Get();
  return g ? g->GetComponent<engine::Button>() : nullptr;
}

void Player1UI::SetHammerInteractable(bool on) {
  if (engine::Button* b = HammerButtonWidget()) b->SetInteractable(on);
}

void Player1UI::SetFreezeObjects(bool on) {
  SetActive(_freezingEffect, on);
  SetActive(_freezButton_bg, on);
  SetActive(_freezButtonAvatar_bg, on);
}

void Player1UI::Start() {
  // The listeners hold a Ref instead of a bare pointer, so a click that arrives after the panel is
  // gone does nothing.
  engine::Ref<Player1UI> self(this);
  if (engine::Button* b = HammerButtonWidget()) b->onClick.AddListener([self] {
      if (self) self->OnHammerButtonClick();
    });
  if (engine::Button* b = _freezButton.Get()) b->onClick.AddListener([self] {
      if (self) self->OnClickFreezeBtn();
    });

  PlayerStateManager* players = Players();
  const GameData* data = Record();
  int level = LevelSelectionManager::currentLevelIndex;
  bool hasFreeze = players && players->player1Data.hasFreezeAbility;
  bool hasSmash = players && players->player1Data.hasSmashAbility;
  // Until the level that introduces an ability has shown it, its button stays hidden there.
  if (engine::Button* b = _freezButton.Get())
    b->gameObject()->SetActive((data && data->IsFemaleFreeze && level == kFreezeIntroLevel) ? false : hasFreeze);
  // With IsFemaleSmash set and the index at 20 the hammer stays hidden even when hasSmash is true;
  // in other cases hasSmash alone decides. The freeze button follows the same rule with
  // IsFemaleFreeze and 10.
  SetActive(HammerButton, (data && data->IsFemaleSmash && level == kSmashIntroLevel) ? false : hasSmash);

  // Both images take the stored level before any tween runs, because GaugeMean reads its value
  // back from them.
  if (engine::Image* i = _filler.Get()) i->SetFillAmount(currentFill);
  if (engine::Image* i = _filler_avatar.Get()) i->SetFillAmount(currentFill);
  SetFreezeObjects(false);
}

void Player1UI::OnJumpButtonClick() {
  // The tutorial step is completed before the jump is checked, so the press counts for the
  // tutorial even when the jump itself is refused below.
  FiniteStateHandler* hub = Hub();
  if (TutorialManager* tutorial = hub ? hub->Tutorial() : nullptr; tutorial && tutorial->IsFemaleJump)
    tutorial->OnCompleteTutorial(TutorialState::FemaleJump);
  PlayerStateManager* players = Players();
  if (!players) return;
  engine::CharacterInput* input = players->player1Data.input.Get();
  if (!input || !input->JumpConditions() || AppConstant::IsPlayerIntractWithObject) return;
  input->controller()->Jump();
}

// Shows the next tutorial controls when the smash or freeze introduction is on screen.
bool Player1UI::CloseOnBoarding(bool smash) {
  // Returns false and changes nothing unless the introduction is on screen. Past that check the
  // hub is known to exist, since the panel was reached through it, which is why hub is used below
  // without another test.
  FiniteStateHandler* hub = Hub();
  GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr;
  engine::GameObject* onBoarding = ui ? ui->OnBoardingPanel.Get() : nullptr;
  if (!onBoarding || !onBoarding->activeSelf()) return false;
  onBoarding->SetActive(false);
  PlayerStateManager* players = Players();
  if (TutorialManager* tutorial = hub->Tutorial(); tutorial && players)
    tutorial->CommonCodeOnTutorialComplete(players->player1.Get());
  for (auto& obj : smash ? ui->FemaleSmashTutorialBtn : ui->FemaleFreezeTutorialBtn)
    if (engine::GameObject* g = obj.Get())
      for (engine::Button* b : g->GetComponents<engine::Button>()) b->SetInteractable(true);
  return true;
}

// Accepts the press if the player is grounded, off the ladder, in the Free action state and not
// cooling down. The swap of hammers and the input lock made here are undone by
// OnCompleteHammerAction.
void Player1UI::OnHammerButtonClick() {
  PlayerStateManager* players = Players();
  if (!players) return;
  engine::GameObject* player = players->player1.Get();
  engine::CharacterController* controller = players->player1Data.controller.Get();
  if (!player || !controller) return;
  engine::LadderAction* ladder = player->GetComponent<engine::LadderAction>();
  if (!controller->isGrounded() || (ladder && ladder->isUsingLadder()) ||
      players->player1Data.playerActionState != PlayerActionState::Free || isCooldown)
    return;

  enablePlayerInputs(false);
  HubRoutines::Start(this, HammerCooldownRoutine());
  CloseOnBoarding(true);
  SetHammerInteractable(false);
  if (engine::Animator* animator = player->GetComponent<engine::Animator>()) animator->Play(HammerSmash);
  SetActive(players->OuterHamer, false);
  SetActive(players->InnerHamer, true);
  // The swing ends after 2.4 s, before the default 5 s cooldown. OnCompleteHammerAction makes the
  // button interactable again at that point, and isCooldown is what turns presses away until the
  // cooldown is over.
  Invoke("OnCompleteHammerAction", kHammerActionSeconds);
}

void Player1UI::OnCompleteHammerAction() {
  if (PlayerStateManager* players = Players()) {
    SetActive(players->OuterHamer, true);
    SetActive(players->InnerHamer, false);
  }
  SetHammerInteractable(true);
  enablePlayerInputs(true);
}

// Switches the controller and the input component together. Each false needs a later true, or
// player 1 stays unable to move.
void Player1UI::enablePlayerInputs(bool isEnable) {
  PlayerStateManager* players = Players();
  if (!players) return;
  if (engine::CharacterController* c = players->player1Data.controller.Get()) c->SetEnabled(isEnable);
  if (engine::CharacterInput* i = players->player1Data.input.Get()) i->SetEnabled(isEnable);
}

engine::Routine Player1UI::HammerCooldownRoutine() {
  engine::Ref<Player1UI> self(this);
  isCooldown = true;
  if (engine::Image* i = HammerCooldownFiller.Get()) i->SetFillAmount(1.f);
  float elapsed = 0.f;
  while (elapsed < hammerCooldownDuration) {
    co_await engine::NextFrame();
    if (!self) co_return;
    elapsed += engine::Time::unscaledDeltaTime();
    // The filler shows the share still to wait: 2 s into a 5 s cooldown it stands at 1 - 2/5 =
    // 0.6.
    if (engine::Image* i = HammerCooldownFiller.Get()) i->SetFillAmount(1.f - elapsed / hammerCooldownDuration);
  }
  // The last frame can overshoot the duration and give a value below 0, so the end value is set
  // outright. A duration of 0 skips the loop and its division and lands here directly.
  if (engine::Image* i = HammerCooldownFiller.Get()) i->SetFillAmount(0.f);
  SetHammerInteractable(true);
  isCooldown = false;
}

void Player1UI::KillGaugeTweens() {
  fillTween_.Kill();
  avatarFillTween_.Kill();
}

// Takes the level from what the images show, so it follows the running tweens: 0.4 and 0.5 give
// 0.45. One image alone is enough, and with neither the stored currentFill is returned.
float Player1UI::GaugeMean() const {
  const engine::Image* a = _filler.Get();
  const engine::Image* b = _filler_avatar.Get();
  if (a && b) return (a->fillAmount() + b->fillAmount()) / 2.f;
  if (a) return a->fillAmount();
  if (b) return b->fillAmount();
  return currentFill;
}

// Both tweens get the same target and time so that the two gauges move together; the handles are
// kept for KillGaugeTweens.
void Player1UI::TweenGauges(float to, float seconds) {
  fillTween_ = GaugeTween::Fill(_filler, to, seconds);
  avatarFillTween_ = GaugeTween::Fill(_filler_avatar, to, seconds);
}

// A press has one of three results: it thaws while freezing, freezes again while draining, or
// starts a fresh freeze when idle. It is ignored without the ability or during the cooldown.
void Player1UI::OnClickFreezeBtn() {
  PlayerStateManager* players = Players();
  if (!players || !players->player1Data.hasFreezeAbility || isOnCooldown) return;
  CloseOnBoarding(false);
  if (isFreezing) {
    // Stopping is asked of both the hub and the panel, so it takes effect whichever of them hosts
    // the routine.
    if (FiniteStateHandler* hub = Hub()) hub->StopCoroutine(freezeCoroutine);
    StopCoroutine(freezeCoroutine);
    KillGaugeTweens();
    // Read after the tweens are killed and before the drain starts, because the drain works out
    // its length from this value.
    currentFill = GaugeMean();
    HubRoutines::Start(this, StartUnfreezeRoutine());
    return;
  }
  if (isUnfreezing) {
    KillGaugeTweens();
    currentFill = GaugeMean();
    // Tells the waiting drain that it has been overtaken, so it ends without starting the
    // cooldown.
    isUnfreezing = false;
  }
  freezeCoroutine = HubRoutines::Start(this, FreezeRoutine());
}

engine::Routine Player1UI::FreezeRoutine() {
  engine::Ref<Player1UI> self(this);
  isFreezing = true;
  AppConstant::IsWaterFreezed = true;
  AppEventManager::SetWaterFreezeState(true);
  SetFreezeObjects(true);
  // The gauge fills at a constant rate of 1 per _enableTime: from 0.4 with 5 s, 5 * (1 - 0.4) = 3
  // s remain.
  float remaining = _enableTime * (1.f - currentFill);
  TweenGauges(1.f, remaining);
  if (FreezeAbilityManager* manager = LevelFreezeManager()) manager->EnableFreezeAbility();
  float elapsed = 0.f;
  while (elapsed < remaining && isFreezing) {
    co_await engine::NextFrame();
    if (!self) co_return;
    elapsed += engine::Time::deltaTime();
    currentFill = GaugeMean();
  }
  // Still freezing here means the time ran out and no press cut it short, so a full gauge thaws by
  // itself.
  if (isFreezing) HubRoutines::Start(this, StartUnfreezeRoutine());
}

engine::Routine Player1UI::StartUnfreezeRoutine() {
  engine::Ref<Player1UI> self(this);
  // Each drain takes a new number. An older drain that wakes after a later one has begun sees a
  // different number and leaves the shared state alone.
  int drain = ++drainGeneration_;
  isFreezing = false;
  isUnfreezing = true;
  AppConstant::IsWaterFreezed = false;
  AppEventManager::SetWaterFreezeState(false);
  if (FreezeAbilityManager* manager = LevelFreezeManager()) manager->DisableFreezeAbility();
  SetFreezeObjects(false);
  // The filling tweens must stop first, or they would pull the images up while the new ones pull
  // them down. The drain keeps the filling rate: a level of 0.6 with 5 s takes 3 s.
  KillGaugeTweens();
  TweenGauges(0.f, currentFill * _enableTime);
  // A new freeze during the drain clears isUnfreezing (or starts a later drain): this one then
  // ends without the cooldown.
  auto draining = [this, drain] { return isUnfreezing && drain == drainGeneration_; };
  while (draining() && GaugeMean() > 0.f) {
    co_await engine::NextFrame();
    if (!self) co_return;
    // Checked again after the wait, so that a drain already overtaken does not write over the
    // level the new freeze started from.
    if (draining()) currentFill = GaugeMean();
  }
  if (!draining()) co_return;
  isUnfreezing = false;
  currentFill = 0.f;
  HubRoutines::Start(this, FreezeCooldown());
}

// Blocks the freeze twice for _cooldownTime: the button stops reacting, and isOnCooldown makes
// OnClickFreezeBtn return early if it is called some other way.
engine::Routine Player1UI::FreezeCooldown() {
  engine::Ref<Player1UI> self(this);
  isOnCooldown = true;
  if (engine::Button* b = _freezButton.Get()) b->SetInteractable(false);
  co_await engine::WaitForSeconds(_cooldownTime);
  if (!self) co_return;
  if (engine::Button* b = _freezButton.Get()) b->SetInteractable(true);
  isOnCooldown = false;
}

// OnCompleteHammerAction is also named as a string in the Invoke call of OnHammerButtonClick, so a
// rename has to change both places.
void Player1UI::Bind(engine::ClassBinder<Player1UI>& b) {
  b.Base<UIBaseState>()
      .Field("HammerButton", &Player1UI::HammerButton)
      .Field("HammerCooldownFiller", &Player1UI::HammerCooldownFiller)
      .Field("hammerCooldownDuration", &Player1UI::hammerCooldownDuration)
      .Field("isCooldown", &Player1UI::isCooldown)
      .Field("HammerSmash", &Player1UI::HammerSmash)
      .Field("_freezButton", &Player1UI::_freezButton)
      .Field("_freezingEffect", &Player1UI::_freezingEffect)
      .Field("_freezButton_bg", &Player1UI::_freezButton_bg)
      .Field("_freezButtonAvatar_bg", &Player1UI::_freezButtonAvatar_bg)
      .Field("_filler", &Player1UI::_filler)
      .Field("_filler_avatar", &Player1UI::_filler_avatar)
      .Field("_enableTime", &Player1UI::_enableTime)
      .Field("_cooldownTime", &Player1UI::_cooldownTime)
      .Field("isFreezing", &Player1UI::isFreezing)
      .Field("isUnfreezing", &Player1UI::isUnfreezing)
      .Field("isOnCooldown", &Player1UI::isOnCooldown)
      .Field("currentFill", &Player1UI::currentFill)
      .Method("OnJumpButtonClick", &Player1UI::OnJumpButtonClick)
      .Method("OnHammerButtonClick", &Player1UI::OnHammerButtonClick)
      .Method("OnClickFreezeBtn", &Player1UI::OnClickFreezeBtn)
      .Method("OnCompleteHammerAction", &Player1UI::OnCompleteHammerAction)
      .Method("enablePlayerInputs", &Player1UI::enablePlayerInputs);
}

}  // namespace game
