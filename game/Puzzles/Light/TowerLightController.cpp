#include "game/Puzzles/Light/TowerLightController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void TowerLightController::PerformAction(engine::GameObject* player) {
  _playerAnim = PuzzleSteps::AnimatorOf(player);
  StartCoroutine(Hold(engine::Ref<engine::GameObject>(player)));
}

engine::Routine TowerLightController::Hold(engine::Ref<engine::GameObject> player) {
  LongInteraction::Setup grip;
  grip.indicator = indicator;
  grip.camera = LightTowerCamera;
  grip.target = playerTransformPosition;
  grip.leftHand = leftHandIK;
  grip.leftElbow = leftElbowIK;
  grip.rightHand = rightHandIK;
  grip.rightElbow = rightElbowIK;
  grip.rotationWeight = rotationWeight;
  grip.positionWeight = positionWeight;
  grip.bendGoalWeight = bendGoalWeight;
  grip.axis = game::PlayerJoystick::Vertical;
  co_await interaction_.Open(player, grip,
                             LongInteraction::ExitTo(this, &TowerLightController::TowerLightControllerDisable));
}

engine::Routine TowerLightController::TowerLightControllerDisable(engine::GameObject* player) {
  return interaction_.Release(engine::Ref<engine::GameObject>(player));
}

void TowerLightController::Update() {
  PuzzleTriggerHandler::Update();
  if (!_isTowerLightControllerEnable) return;
  const float dt = engine::Time::deltaTime();
  iVertical = engine::Mathf::MoveTowards(iVertical, inputVertical, dt * LightTowerRotationSpeed * 0.5f);
  inputVertical = tpInput ? tpInput->verticalInput().GetAxis() : 0.f;
  if (_playerAnim) {
    _playerAnim->SetFloat("InputVertical", iVertical);
    _playerAnim->SetFloat("InputMagnitude", 1.f);
  }
  const engine::Vector3 axis = isSignMatchPuzzle ? engine::Vector3(0, -1, 0) : engine::Vector3(0, 0, -1);
  if (craneMidArea) craneMidArea->Rotate(axis * (inputVertical * LightTowerRotationSpeed * dt), engine::Space::Self);
  if (inputVertical == 1.f || inputVertical == -1.f) PuzzleSteps::PlaySound("crane_rotate", 1.f, 1.f, true);
  else PuzzleSteps::StopSound();
}

void TowerLightController::Bind(engine::ClassBinder<TowerLightController>& b) {
  using T = TowerLightController;
  b.Base<TriggerHandler>();
  BindInteractive(b);
  b.Field("LightTowerRotationSpeed", &T::LightTowerRotationSpeed)
      .Field("LightTowerCamera", &T::LightTowerCamera)
      .Field("playerTransformPosition", &T::playerTransformPosition)
      .Field("positionWeight", &T::positionWeight)
      .Field("rotationWeight", &T::rotationWeight)
      .Field("bendGoalWeight", &T::bendGoalWeight)
      .Field("craneMidArea", &T::craneMidArea)
      .Field("rightHandIK", &T::rightHandIK)
      .Field("rightElbowIK", &T::rightElbowIK)
      .Field("leftHandIK", &T::leftHandIK)
      .Field("leftElbowIK", &T::leftElbowIK)
      .Field("indicator", &T::indicator)
      .Field("inputVertical", &T::inputVertical)
      .Field("isSignMatchPuzzle", &T::isSignMatchPuzzle)
      .Field("_isTowerLightControllerEnable", &T::_isTowerLightControllerEnable)
      .Field("iVertical", &T::iVertical)
      .Method("TowerLightControllerDisable", &T::TowerLightControllerDisable);
}

}  // namespace game
