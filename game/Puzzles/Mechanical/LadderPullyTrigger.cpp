/*
 * Plays a one-time shot in which a character turns a pulley wheel. PerformAction takes the trigger
 * out of play and starts LadderRoutine, which moves the character into place, runs both animators
 * with the hands pinned by IK, and then gives control back. The two tutorial calls, one near the
 * start and one at the end, happen only while RunningTutorial returns a manager whose matching
 * flag is set.
 */
#include "game/Puzzles/Mechanical/LadderPullyTrigger.h"

#include "engine/ui/Button.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Tutorial/TutorialManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/Mechanical/CarrySteps.h"
#include "game/Puzzles/Mechanical/ShotSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {

// While the saved record says the guided first level still runs.
TutorialManager* RunningTutorial() {
  // Either singleton may be missing, so callers test the result for null before they touch a step.
  auto json = JsonHandler::instance;
  auto hub = FiniteStateHandler::instance;
  if (!json || !json->_gameData.IsTutorialComplete || !hub) return nullptr;
  return hub->Tutorial();
}

}  // namespace

void LadderPullyTrigger::Start() {
  // Fields that are already assigned are kept; the pulley's animator is searched for on the parent
  // object.
  if (!_boxCollider) _boxCollider = GetComponent<engine::BoxCollider>();
  if (!_pullyAnim)
    if (engine::Transform* parent = transform()->parent()) _pullyAnim = parent->gameObject()->GetComponent<engine::Animator>();
}

void LadderPullyTrigger::PerformAction(engine::GameObject* player) {
  // Leaving before the collider goes off keeps the trigger usable when no player was passed.
  if (!player) return;
  _playerAnim = PuzzleSteps::AnimatorOf(player);
  if (_boxCollider) _boxCollider->SetEnabled(false);
  StartCoroutine(LadderRoutine(engine::Ref<engine::GameObject>(player)));
  PuzzleSteps::SetActive(_indicatorObject, false);
}

engine::Routine LadderPullyTrigger::LadderRoutine(engine::Ref<engine::GameObject> player) {
  PuzzleSteps::SendMilestone("_Objective_2_LadderDrop");
  PuzzleSteps::ShowActionButton(false);
  if (TutorialManager* tutorial = RunningTutorial(); tutorial && tutorial->IsMalePully)
    tutorial->OnCompleteTutorial(TutorialState::MalePully);
  PuzzleSteps::SetActive(CameraRendererVirtualCamera, true);
  engine::Transform* body = _playerAnim ? _playerAnim->transform() : (player ? player->transform() : nullptr);
  // WalkOnto gets 1 second, so the 1.5 second wait below leaves it half a second to spare.
  if (isLadderInChild)
    PuzzleSteps::WalkOnto(body, playerTransformPosition.Get(), 1.f);
  else
    Utilities::MoveAndRotate(body, playerTransformPosition.Get(), 1.f);
  PuzzleSteps::BeginCutscene();
  co_await engine::WaitForSeconds(1.5f);

  if (_pullyAnim) _pullyAnim->SetEnabled(true);
  if (_playerAnim) _playerAnim->Play("LadderPully");
  PuzzleSteps::PlaySound("Pully rotate", 1.f);
  engine::BodyIK* ik = CarrySteps::IKOf(player.Get());
  // The rotation weight comes before the position weight here; both are floats, so swapping them
  // would compile unnoticed.
  if (ik)
    Utilities::SetupIK(ik, leftHandIK.Get(), leftElbowIK.Get(), rightHandIK.Get(), rightElbowIK.Get(), rotationWeight,
                       positionWeight, bendGoalWeight);
  // The wait follows the pulley's clip, not the character's. With a 3 second clip the waits of
  // this routine add up to 1.5 + 3 + 2 = 6.5 seconds.
  co_await engine::WaitForSeconds(ShotSteps::CurrentLength(_pullyAnim.Get()));

  if (_playerAnim) _playerAnim->SetTrigger("PullyEnd");
  // The IK is looked up again because the player may have gone during the wait.
  Utilities::ResetIK(CarrySteps::IKOf(player.Get()));
  co_await engine::WaitForSeconds(2.f);

  PuzzleSteps::EndCutscene(CameraRendererVirtualCamera);
  if (engine::Button* button = PuzzleSteps::ActionButton()) button->onClick.RemoveAllListeners();
  if (TutorialManager* tutorial = RunningTutorial(); tutorial && tutorial->IsControlSwitchToFemale)
    StartCoroutine(tutorial->OnTutorialStart(TutorialState::ControlSwitchToFemale, true));
}

void LadderPullyTrigger::Bind(engine::ClassBinder<LadderPullyTrigger>& b) {
  using T = LadderPullyTrigger;
  BindInteractive(b);
  b.Field("CameraRendererVirtualCamera", &T::CameraRendererVirtualCamera)
      .Field("playerTransformPosition", &T::playerTransformPosition)
      .Field("isLadderInChild", &T::isLadderInChild)
      .Field("positionWeight", &T::positionWeight)
      .Field("rotationWeight", &T::rotationWeight)
      .Field("bendGoalWeight", &T::bendGoalWeight)
      .Field("rightHandIK", &T::rightHandIK)
      .Field("rightElbowIK", &T::rightElbowIK)
      .Field("leftHandIK", &T::leftHandIK)
      .Field("leftElbowIK", &T::leftElbowIK)
      .Field("lookObj", &T::lookObj)
      .Field("_indicatorObject", &T::_indicatorObject)
      .Field("_boxCollider", &T::_boxCollider)
      .Field("_playerAnim", &T::_playerAnim)
      .Field("_pullyAnim", &T::_pullyAnim);
}

}  // namespace game
