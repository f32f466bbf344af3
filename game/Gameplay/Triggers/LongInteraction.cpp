#include "game/Gameplay/Triggers/LongInteraction.h"

#include "engine/anim/Animator.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"

namespace game {

namespace {

engine::Button* ActionButton() {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->gameplayUIStateManager) return nullptr;
  return hub->gameplayUIStateManager->triggerActionButton.Get();
}

PlayerData* DataOf(engine::GameObject* player) {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager) return nullptr;
  return hub->playerStateManager->CurrentPlayerData(player);
}

engine::Animator* AnimatorOf(engine::GameObject* player) {
  auto* animator = player->GetComponent<engine::Animator>();
  return animator ? animator : player->GetComponentInChildren<engine::Animator>();
}

void SetCamera(const engine::Ref<engine::GameObject>& camera, bool on) {
  if (camera) camera->SetActive(on);
}

}  // namespace

void LongInteraction::PerformAction(engine::GameObject* player) {
  StartCoroutine(OpeningRoutine(engine::Ref<engine::GameObject>(player)));
}

engine::Routine LongInteraction::ReleaseThrough(engine::Ref<LongInteraction> member,
                                                engine::Ref<engine::GameObject> player) {
  if (!member) co_return;
  co_await member->ReleaseRoutine(player);
}

engine::Routine LongInteraction::OpeningRoutine(engine::Ref<engine::GameObject> player) {
  if (!player) co_return;
  PlayerData* data = DataOf(player.Get());
  Utilities::GetJoystickDirection(PlayerJoystick, joytickIndex);
  SetCamera(virtualCameraObject, true);
  engine::Ref<LongInteraction> self(this);
  Utilities::SavePlayerState(
      data, PlayerActionState::Action,
      [self](engine::GameObject* who) { return ReleaseThrough(self, engine::Ref<engine::GameObject>(who)); }, true,
      virtualCameraObject.Get());
  if (data) {
    if (data->controller) data->controller->SetEnabled(false);
    if (data->input) data->input->SetEnabled(false);
    playerInputController = data->input;
  }
  interactingPlayer_ = player;
  // The press releases the character that came in, not whoever is controlled at the press.
  if (auto* button = ActionButton()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, player] {
      if (self) self->StartCoroutine(self->ReleaseRoutine(player));
    });
  }

  if (IndicatorObject) IndicatorObject->SetActive(false);
  if (playerTargetPosition) {
    engine::Transform* body = player->transform();
    engine::TransformTweens::Rotate(body, playerTargetPosition->rotation(), kWalkInSeconds);
    engine::TransformTweens::Move(body, playerTargetPosition->position(), kWalkInSeconds);
    if (_isChildOnTrigger) body->SetParent(playerTargetPosition.Get(), true);
  }
  co_await engine::WaitForSeconds(kWalkInSeconds);
  if (!player) co_return;

  if (auto* animator = AnimatorOf(player.Get())) animator->Play("CraneStartPushAndPull");
  if (data && data->fullBodyBipedIK)
    Utilities::SetupIK(data->fullBodyBipedIK.Get(), leftHandIKTarget.Get(), leftElbowIKTarget.Get(),
                       rightHandIKTarget.Get(), rightElbowIKTarget.Get(), ikRotationWeight, ikPositionWeight,
                       ikBendGoalWeight);
  if (auto* button = ActionButton()) button->gameObject()->SetActive(true);
  IsPushingObjectEnabled = true;
  OnCustomAction.Invoke();
}

engine::Routine LongInteraction::ReleaseRoutine(engine::Ref<engine::GameObject> player) {
  if (!IsPushingObjectEnabled || !player) co_return;
  Utilities::GetJoystickDirection(game::PlayerJoystick::None, joytickIndex);
  SetCamera(virtualCameraObject, false);
  PlayerData* data = DataOf(player.Get());
  Utilities::SavePlayerState(data, PlayerActionState::Free, {}, true, nullptr);
  if (data) {
    if (data->controller) data->controller->SetEnabled(true);
    if (data->input) data->input->SetEnabled(true);
  }
  player->transform()->SetParent(nullptr, true);
  if (auto* button = ActionButton()) button->gameObject()->SetActive(false);
  if (data && data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
  if (auto* animator = AnimatorOf(player.Get())) {
    animator->SetFloat("InputHorizontal", 0.f);
    animator->SetFloat("InputVertical", 0.f);
    animator->SetFloat("InputMagnitude", 0.f);
    animator->Play("StopPushAndPull");
  }
  auto hub = FiniteStateHandler::instance;
  if (hub && hub->playerStateManager) {
    engine::Transform* controlled = hub->playerStateManager->CurrentPlayer();
    if (controlled && controlled->gameObject() == player.Get()) Utilities::FreezCharacterMovement(player.Get(), true);
  }
  if (hub && hub->gameplayUIStateManager && hub->gameplayUIStateManager->gameplayUIPanel) {
    if (auto* change = hub->gameplayUIStateManager->gameplayUIPanel->ControlChangeButton.Get())
      change->SetInteractable(true);
  }
  IsPushingObjectEnabled = false;
  interactingPlayer_.Reset();
  co_await engine::WaitForSeconds(kAfterReleaseSeconds);
}

float LongInteraction::ReadAxis() const {
  if (!playerInputController) return 0.f;
  switch (PlayerJoystick) {
    case game::PlayerJoystick::Vertical: return playerInputController->verticalInput().GetAxis();
    case game::PlayerJoystick::Horizontal: return playerInputController->horizontalInput().GetAxis();
    case game::PlayerJoystick::None: break;
  }
  return 0.f;
}

void LongInteraction::Bind(engine::ClassBinder<LongInteraction>& b) {
  b.Field("inputAction", &LongInteraction::inputAction)
      .Field("playerSelection", &LongInteraction::playerSelection)
      .Field("IndicatorObject", &LongInteraction::IndicatorObject)
      .Field("virtualCameraObject", &LongInteraction::virtualCameraObject)
      .Field("playerTargetPosition", &LongInteraction::playerTargetPosition)
      .Field("_isChildOnTrigger", &LongInteraction::_isChildOnTrigger)
      .Field("leftHandIKTarget", &LongInteraction::leftHandIKTarget)
      .Field("leftElbowIKTarget", &LongInteraction::leftElbowIKTarget)
      .Field("rightHandIKTarget", &LongInteraction::rightHandIKTarget)
      .Field("rightElbowIKTarget", &LongInteraction::rightElbowIKTarget)
      .Field("ikRotationWeight", &LongInteraction::ikRotationWeight)
      .Field("ikPositionWeight", &LongInteraction::ikPositionWeight)
      .Field("ikBendGoalWeight", &LongInteraction::ikBendGoalWeight)
      .Field("PlayerJoystick", &LongInteraction::PlayerJoystick)
      .Field("joytickIndex", &LongInteraction::joytickIndex)
      .Field("OnCustomAction", &LongInteraction::OnCustomAction);
}

}  // namespace game
