/*
 * Takes a character through a held interaction. Open switches the camera, joystick and action
 * button, walks the body to its target and sets the holding pose; Release gives control back and
 * clears the pose. Open stores the setup, player and input that the later calls work from, and
 * sets running_ as its last step; until then Release returns at once. Open is a coroutine, so it
 * tests the player again after its waits.
 */
#include "game/Gameplay/Triggers/LongInteraction.h"

#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Utilities/Utilities.h"

namespace game {

namespace {

bool IsControlled(engine::GameObject* player) {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager) return false;
  engine::Transform* controlled = hub->playerStateManager->CurrentPlayer();
  return controlled && controlled->gameObject() == player;
}

}  // namespace

// An animator on the player object itself wins over one on a child.
engine::Animator* LongInteraction::AnimatorOf(engine::GameObject* player) {
  if (!player) return nullptr;
  auto* animator = player->GetComponent<engine::Animator>();
  return animator ? animator : player->GetComponentInChildren<engine::Animator>();
}

PlayerData* LongInteraction::DataOf(engine::GameObject* player) {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager || !player) return nullptr;
  return hub->playerStateManager->CurrentPlayerData(player);
}

// Applies a pose and its hand grips without touching the camera, the controllers or running_, so
// it does not open or end an interaction.
void LongInteraction::HoldPose(engine::GameObject* player, const Setup& grip) {
  if (!player) return;
  if (engine::Animator* animator = AnimatorOf(player)) animator->Play(grip.holdState);
  PlayerData* data = DataOf(player);
  if (data && data->fullBodyBipedIK)
    Utilities::SetupIK(data->fullBodyBipedIK.Get(), grip.leftHand.Get(), grip.leftElbow.Get(), grip.rightHand.Get(),
                       grip.rightElbow.Get(), grip.rotationWeight, grip.positionWeight, grip.bendGoalWeight);
}

void LongInteraction::LetGoPose(engine::GameObject* player, const char* state) {
  if (!player) return;
  PlayerData* data = DataOf(player);
  // The IK is reset before the new state plays, so the hands are no longer held to the grips.
  if (data && data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
  if (engine::Animator* animator = AnimatorOf(player)) animator->Play(state);
}

void LongInteraction::ToggleControllers(engine::GameObject* player, bool enable) { SetControllers(DataOf(player), enable); }

// Leaves setup_ and input_ as they are; Open overwrites the setup next time.
void LongInteraction::Finish() {
  running_ = false;
  player_.Reset();
}

// Player and setup are taken by value, so the coroutine has its own copies across the waits.
engine::Routine LongInteraction::Open(engine::Ref<engine::GameObject> player, Setup setup,
                                      PlayerData::PlayerAction exit) {
  if (!player) co_return;
  setup_ = setup;
  PlayerData* data = DataOf(player.Get());
  Utilities::GetJoystickDirection(setup.axis, setup.joystick);
  SetActive(setup.camera, true);
  Utilities::SavePlayerState(data, PlayerActionState::Action, exit, true, setup.camera.Get());
  SetControllers(data, false);
  // Kept for Axis, which reads the stick through it while the interaction runs.
  if (data) input_ = data->input;
  player_ = player;
  // The press releases the character that came in, not whoever is controlled at the press.
  if (engine::Button* button = ActionButton()) {
    // Without this, the exits of earlier interactions would run on the same press.
    button->onClick.RemoveAllListeners();
    // The listener holds a Ref instead of a bare pointer, so a press after the component is gone
    // does nothing.
    engine::Ref<engine::Script> member(&member_);
    button->onClick.AddListener([member, exit, player] {
      if (member && exit) member->StartCoroutine(exit(player.Get()));
    });
  }

  SetActive(setup.indicator, false);
  if (setup.target) {
    // Both tweens last as long as the wait below, so the pose starts when the body arrives.
    // Without a target the wait still takes place.
    engine::Transform* body = player->transform();
    engine::TransformTweens::Rotate(body, setup.target->rotation(), kWalkInSeconds);
    engine::TransformTweens::Move(body, setup.target->position(), kWalkInSeconds);
    if (setup.childOnTrigger) body->SetParent(setup.target.Get(), true);
  }
  co_await engine::WaitForSeconds(kWalkInSeconds);
  // The character may have gone during the walk; running_ then stays unset.
  if (!player) co_return;

  if (engine::Animator* animator = AnimatorOf(player.Get())) animator->Play(setup.holdState);
  if (data && data->fullBodyBipedIK)
    Utilities::SetupIK(data->fullBodyBipedIK.Get(), setup.leftHand.Get(), setup.leftElbow.Get(), setup.rightHand.Get(),
                       setup.rightElbow.Get(), setup.rotationWeight, setup.positionWeight, setup.bendGoalWeight);
  if (engine::Button* button = ActionButton()) button->gameObject()->SetActive(true);
  // With settleSeconds at 0.5, a Release in that half second finds running_ still false and does
  // nothing; at 0 running_ is set straight after the button is shown.
  if (setup.settleSeconds > 0.f) {
    co_await engine::WaitForSeconds(setup.settleSeconds);
    if (!player) co_return;
  }
  running_ = true;
}

engine::Routine LongInteraction::Release(engine::Ref<engine::GameObject> player) {
  if (!running_ || !player) co_return;
  Utilities::GetJoystickDirection(game::PlayerJoystick::None, setup_.joystick);
  SetActive(setup_.camera, false);
  PlayerData* data = DataOf(player.Get());
  // The empty action and null camera replace what Open saved for this character.
  Utilities::SavePlayerState(data, PlayerActionState::Free, {}, true, nullptr);
  SetControllers(data, true);
  player->transform()->SetParent(nullptr, true);
  if (engine::Button* button = ActionButton()) button->gameObject()->SetActive(false);
  if (data && data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
  if (engine::Animator* animator = AnimatorOf(player.Get())) {
    // Animator parameters keep their last value, so the movement inputs are zeroed before the
    // let-go state plays.
    animator->SetFloat("InputHorizontal", 0.f);
    animator->SetFloat("InputVertical", 0.f);
    animator->SetFloat("InputMagnitude", 0.f);
    animator->Play(kLetGoState);
  }
  // Skipped when the other character is the controlled one by now.
  if (IsControlled(player.Get())) Utilities::FreezCharacterMovement(player.Get(), true);
  auto hub = FiniteStateHandler::instance;
  if (hub && hub->gameplayUIStateManager && hub->gameplayUIStateManager->gameplayUIPanel) {
    if (engine::Button* change = hub->gameplayUIStateManager->gameplayUIPanel->ControlChangeButton.Get())
      change->SetInteractable(true);
  }
  // Done before the wait, so a second Release during it returns at once. A routine that awaits
  // this one still resumes after the delay.
  Finish();
  co_await engine::WaitForSeconds(kAfterReleaseSeconds);
}

// Gives 0 for None, and also when Open has stored no input, so callers need no test of their own.
float LongInteraction::Axis(game::PlayerJoystick axis) const {
  if (!input_) return 0.f;
  switch (axis) {
    case game::PlayerJoystick::Vertical: return input_->verticalInput().GetAxis();
    case game::PlayerJoystick::Horizontal: return input_->horizontalInput().GetAxis();
    case game::PlayerJoystick::None: break;
  }
  return 0.f;
}

}  // namespace game
