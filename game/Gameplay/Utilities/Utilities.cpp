/*
 * Gives gameplay code shared static helpers that act on the objects passed in or on the managers
 * reached through FiniteStateHandler::instance. The hand IK calls start weight tweens and return
 * at once, while the door shots and the scene load are routines that spread their steps over time.
 * Both door shots begin with OpenDoorShot and differ in sound, timing and ending.
 * LoadScenesRoutine hands its finished load to SetActiveScene, which builds the scene name again
 * from the current level index. The state owned here is the input stamp and its cooldown, which
 * Reset restores.
 */
#include "game/Gameplay/Utilities/Utilities.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/BodyIK.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/character/LadderAction.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/character/NavAgent.h"
#include "engine/device/RemoteContent.h"
#include "engine/render/PostEffectProfile.h"
#include "engine/render/PostEffectVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenClip.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/Companions/NavmeshFollow.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/MainMenu/LevelSelectionManager.h"

namespace game {

double Utilities::_lastInputTime = 0.0;
float Utilities::_cooldownDuration = 0.5f;

namespace {

using engine::BodyIK;
using IKRef = engine::Ref<BodyIK>;

// One weight of the solver, read and written through the solver's handle so that a tween on a
// destroyed character writes nothing.
using WeightOf = float& (*)(BodyIK&);

// Tweens one weight to `to`, reaching it through an accessor so that one function serves all six
// weights. A `from` of zero or more is written at once as the starting value; a negative one
// leaves the weight where it is, and the tween starts from there.
engine::Tween TweenWeight(const IKRef& ik, WeightOf weight, float from, float to, float seconds) {
  if (from >= 0.f && ik) weight(*ik) = from;
  return engine::Tween::To<float>(
             [ik, weight] { return ik ? weight(*ik) : 0.f; },
             [ik, weight](float v) {
               if (ik) weight(*ik) = v;
             },
             to, seconds)
      .SetTarget(ik.Get());
}

float& LeftRot(BodyIK& ik) { return ik.leftHandEffector().rotationWeight; }
float& LeftPos(BodyIK& ik) { return ik.leftHandEffector().positionWeight; }
float& LeftBend(BodyIK& ik) { return ik.leftArmBendGoal().weight; }
float& RightRot(BodyIK& ik) { return ik.rightHandEffector().rotationWeight; }
float& RightPos(BodyIK& ik) { return ik.rightHandEffector().positionWeight; }
float& RightBend(BodyIK& ik) { return ik.rightArmBendGoal().weight; }

// Any negative number would do, since TweenWeight only tests the sign; real weights are not
// negative.
constexpr float kFromCurrent = -1.f;

void FireTrigger(engine::Animator* animator, bool playAnimation) {
  if (animator) animator->SetTrigger(playAnimation ? "play" : "stop");
}

}  // namespace

// Both hands get their targets at once, but every weight restarts from 0 and climbs over
// kSetupIKSeconds, so the arms ease towards the targets instead of snapping. The solver is enabled
// first so that it is running while the weights rise.
void Utilities::SetupIK(BodyIK* playerIK, engine::Transform* leftIK, engine::Transform* leftElbow,
                        engine::Transform* rightIK, engine::Transform* rightElbow, float rotationWeight,
                        float positionWeight, float bendGoalWeight) {
  if (!playerIK) return;
  IKRef ik(playerIK);
  playerIK->SetEnabled(true);
  playerIK->leftHandEffector().target.Reset(leftIK);
  playerIK->leftArmBendGoal().bendGoal.Reset(leftElbow);
  TweenWeight(ik, LeftRot, 0.f, rotationWeight, kSetupIKSeconds);
  TweenWeight(ik, LeftPos, 0.f, positionWeight, kSetupIKSeconds);
  TweenWeight(ik, LeftBend, 0.f, bendGoalWeight, kSetupIKSeconds);
  playerIK->rightHandEffector().target.Reset(rightIK);
  playerIK->rightArmBendGoal().bendGoal.Reset(rightElbow);
  TweenWeight(ik, RightRot, 0.f, rotationWeight, kSetupIKSeconds);
  TweenWeight(ik, RightPos, 0.f, positionWeight, kSetupIKSeconds);
  TweenWeight(ik, RightBend, 0.f, bendGoalWeight, kSetupIKSeconds);
}

// The counterpart of SetupIK. The targets are dropped at once, while the weights fall from
// whatever value they have reached, so a reset in the middle of a setup shows no jump in weight.
void Utilities::ResetIK(BodyIK* playerIK) {
  if (!playerIK) return;
  IKRef ik(playerIK);
  playerIK->leftHandEffector().target.Reset();
  playerIK->leftArmBendGoal().bendGoal.Reset();
  TweenWeight(ik, LeftRot, kFromCurrent, 0.f, kResetIKSeconds);
  TweenWeight(ik, LeftPos, kFromCurrent, 0.f, kResetIKSeconds);
  TweenWeight(ik, LeftBend, kFromCurrent, 0.f, kResetIKSeconds);
  playerIK->rightHandEffector().target.Reset();
  playerIK->rightArmBendGoal().bendGoal.Reset();
  TweenWeight(ik, RightRot, kFromCurrent, 0.f, kResetIKSeconds);
  TweenWeight(ik, RightPos, kFromCurrent, 0.f, kResetIKSeconds);
  // All six tweens have the same length, so the end of the last one started stands for the end of
  // all. Disabling the solver earlier would cut the blend short.
  TweenWeight(ik, RightBend, kFromCurrent, 0.f, kResetIKSeconds).OnComplete([ik] {
    if (ik) ik->SetEnabled(false);
  });
}

// With enableIK false the solver is just switched off, and its targets and weights keep their
// values. Otherwise the right arm's weights run from min to max; a negative min starts them from
// their current values.
void Utilities::PlayRightHandIKAnimation(engine::Transform* hand, engine::Transform* elbow, BodyIK* playerIK,
                                         bool enableIK, float min, float max) {
  if (!playerIK) return;
  playerIK->SetEnabled(enableIK);
  if (!enableIK) return;
  IKRef ik(playerIK);
  // A null hand or elbow keeps the target set earlier, so a caller can replay the weights without
  // naming the targets again.
  if (hand) playerIK->rightHandEffector().target.Reset(hand);
  if (elbow) playerIK->rightArmBendGoal().bendGoal.Reset(elbow);
  TweenWeight(ik, RightRot, min, max, kSetupIKSeconds);
  TweenWeight(ik, RightPos, min, max, kSetupIKSeconds);
  TweenWeight(ik, RightBend, min, max, kSetupIKSeconds);
  // The left arm is released without a tween, so that only the right hand is steered.
  playerIK->leftArmBendGoal().weight = 0.f;
  playerIK->leftHandEffector().positionWeight = 0.f;
  playerIK->leftHandEffector().rotationWeight = 0.f;
}

void Utilities::FreezCharacterMovement(engine::GameObject* character, bool isFreez) {
  if (!character) return;
  if (auto* input = character->GetComponent<engine::CharacterInput>()) {
    input->horizontalInput().useInput = isFreez;
    input->verticalInput().useInput = isFreez;
    input->jumpInput().useInput = isFreez;
  }
  // Ladder inputs are held by a component of their own and are switched even when the character
  // has no CharacterInput.
  if (auto* ladder = character->GetComponent<engine::LadderAction>()) {
    ladder->verticalInput().useInput = isFreez;
    ladder->enterInput().useInput = isFreez;
    ladder->exitInput().useInput = isFreez;
  }
}

void Utilities::FreezInput(engine::GameObject* character) {
  if (!character) return;
  auto* controller = character->GetComponent<engine::CharacterController>();
  // This test comes before the lock, so an object without a controller keeps its inputs as they
  // were.
  if (!controller) return;
  // Inputs are locked first and the motor is updated last, so that the update works with no player
  // input and a grounded character. The animator values stop a fall or walk pose from playing on.
  FreezCharacterMovement(character, false);
  controller->SetIsGrounded(true);
  if (auto* animator = controller->animator()) {
    animator->SetBool("IsGrounded", true);
    animator->SetFloat("InputMagnitude", 0.f);
  }
  controller->UpdateMotor();
}

void Utilities::MoveAndRotate(engine::Transform* obj, engine::Transform* playerTransformPosition, float duration) {
  if (!obj || !playerTransformPosition) return;
  // The target's world angles and position serve as local goals. They match the target's place
  // when obj has no parent, or a parent at the origin without rotation or scale.
  engine::TransformTweens::LocalRotate(obj, playerTransformPosition->eulerAngles(), duration, engine::RotateMode::Fast);
  engine::TransformTweens::LocalMove(obj, playerTransformPosition->position(), duration);
}

void Utilities::ButtonAbility(engine::Button* _button, bool _isEnable) {
  if (_button) _button->SetInteractable(_isEnable);
}

void Utilities::SetEmissionColor(const std::vector<engine::Renderer*>& renderers, const engine::Color& color,
                                 float intensity, bool playAnimation) {
  for (auto* renderer : renderers) {
    if (!renderer) continue;
    if (auto* material = renderer->material()) {
      material->SetColor("_EmissionColor", color * intensity);
      // Shaders that guard emission with this keyword ignore the emission colour until it is
      // enabled.
      material->EnableKeyword("_EMISSION");
    }
    FireTrigger(renderer->GetComponent<engine::Animator>(), playAnimation);
  }
}

void Utilities::SetBaseColor(const std::vector<engine::Renderer*>& renderers, const engine::Color& color,
                             engine::Animator* animator, bool playAnimation) {
  for (auto* renderer : renderers) {
    if (!renderer) continue;
    if (auto* material = renderer->material()) {
      // Shaders name their main colour differently, so both common property names are written.
      material->SetColor("_BaseColor", color);
      material->SetColor("_Color", color);
    }
  }
  // The one shared animator is triggered for each renderer that is set, so an empty list, or one
  // holding only nulls, leaves it untouched.
  for (auto* renderer : renderers) {
    if (renderer) FireTrigger(animator, playAnimation);
  }
}

// Only the limit on the side of the input counts, so an object past one limit can still be turned
// back. With limits -45 and 45, a rotation of 50 and an amount of -10, input -1 gives false, while
// input 1 gives true because 50 is already over 45. Standing exactly on the limit also blocks
// further turning that way. rotationAmount must carry its own sign; zero input never exceeds.
bool Utilities::IsRotationExceedingLimitWithInput(float currentRotation, float rotationAmount, float minAngle,
                                                  float maxAngle, float inputDirection) {
  if (inputDirection > 0.f) return currentRotation >= maxAngle || currentRotation + rotationAmount > maxAngle;
  if (inputDirection < 0.f) return currentRotation <= minAngle || currentRotation + rotationAmount < minAngle;
  return false;
}

// Tests both limits whatever the direction of the turn. Landing exactly on a limit is allowed: 40
// plus 5 with a maximum of 45 gives false. Starting outside, 50 minus 2 gives 48 and still reads
// as exceeding, though it moves back.
bool Utilities::IsRotationExceedingLimit(float currentRotation, float rotationAmount, float minAngle, float maxAngle) {
  float next = currentRotation + rotationAmount;
  return next > maxAngle || next < minAngle;
}

// Snaps a yaw to the nearest quarter turn and returns that horizontal direction. A yaw of 100
// gives k = 1 and +X, 270 gives k = 3 and -X, and 360 gives k = 4, remainder 0 and +Z. Negative
// quarters reach the default: -90 gives k = -1 and +Z.
engine::Vector3 Utilities::GetRotationalDirection(float yRot) {
  int k = engine::Mathf::RoundToInt(yRot / 90.f);
  switch (k % 4) {  // C++ keeps the sign of k, as the rule wants
    case 1: return {1.f, 0.f, 0.f};
    case 2: return {0.f, 0.f, -1.f};
    case 3: return {-1.f, 0.f, 0.f};
    default: return {0.f, 0.f, 1.f};
  }
}

// Picks the Euler angle a direction turns about and signs it so that turning that way counts as
// positive. For angles (0, 30, 0), Right gives 30 and Left gives -30. The pairing differs from
// GetRotationVector: here Left and Right read Y and Up and Down read X, while there they lie along
// X and Y.
float Utilities::GetAxisAngle(const engine::Vector3& euler, RotationDirection direction) {
  switch (direction) {
    case RotationDirection::Back: return -euler.z;
    case RotationDirection::Forward: return euler.z;
    case RotationDirection::Left: return -euler.y;
    case RotationDirection::Right: return euler.y;
    case RotationDirection::Up: return euler.x;
    case RotationDirection::Down: return -euler.x;
  }
  return 0.f;
}

engine::Vector3 Utilities::GetRotationVector(RotationDirection objectDirection) {
  switch (objectDirection) {
    case RotationDirection::Forward: return {0.f, 0.f, 1.f};
    case RotationDirection::Back: return {0.f, 0.f, -1.f};
    case RotationDirection::Left: return {-1.f, 0.f, 0.f};
    case RotationDirection::Right: return {1.f, 0.f, 0.f};
    case RotationDirection::Up: return {0.f, 1.f, 0.f};
    case RotationDirection::Down: return {0.f, -1.f, 0.f};
  }
  // Reached only by a number outside the enum, such as one cast from saved data; it gives the same
  // vector as Back.
  return {0.f, 0.f, -1.f};
}

// On the double clock: float seconds carry rounding of the size of the clock's last digits, and a
// gap of exactly the cooldown must never read as more. Differences below a nanosecond are the
// clock's own rounding.
bool Utilities::CanProcessInput() {
  double now = engine::Time::unscaledTimeAsDouble();
  // After an input accepted at 10.0, a call at exactly 10.5 is refused and one at 10.51 passes. A
  // refused call does not move the stamp, so rapid presses never lengthen the wait. With the stamp
  // at 0, calls in the first half second of the clock are refused too.
  if (now - _lastInputTime > _cooldownDuration + 1e-9) {
    _lastInputTime = now;
    return true;
  }
  return false;
}

void Utilities::AddEvent(engine::EventTrigger* trigger, engine::PointerEventType eventType,
                         std::function<void(const engine::PointerEventData&)> action) {
  if (!trigger) return;
  trigger->Add(eventType, std::move(action));
}

void Utilities::SavePlayerState(PlayerData* _player, PlayerActionState _state, PlayerData::PlayerAction action,
                                bool _isPlayerControlEnable, engine::GameObject* _virtualCamera) {
  // The game-wide flags are written before the record is checked, so they follow the call even
  // without a record.
  AppConstant::IsPlayerInAction = _state == PlayerActionState::Action;
  AppConstant::IsPlayerControlEnable = _isPlayerControlEnable;
  // Without a record both paths stop here; an interaction started for no record is a scene fault.
  if (!_player) {
    if (_state == PlayerActionState::Action) engine::Log::Warning("Utilities: SavePlayerState without a player record");
    return;
  }
  if (_state == PlayerActionState::Action)
    _player->virtualCamera = _virtualCamera;
  else
    _player->virtualCamera.Reset();
  // The action is stored for either state, so a caller ending an interaction passes whatever
  // should remain in the record, for instance an empty one.
  _player->currentAction = std::move(action);
  _player->playerActionState = _state;
}

void Utilities::GetJoystickDirection(game::PlayerJoystick PlayerJoystick, JoytickIndex joytickIndex) {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->gameplayUIStateManager || !hub->gameplayUIStateManager->gameplayUIPanel) return;
  // The two flags exclude each other: Vertical sends true and false, Horizontal false and true,
  // and None sends false twice.
  hub->gameplayUIStateManager->gameplayUIPanel->OnEnablePlayerJoystickAxis(
      PlayerJoystick == game::PlayerJoystick::Vertical, PlayerJoystick == game::PlayerJoystick::Horizontal,
      joytickIndex);
}

void Utilities::SetActivePlayer(engine::GameObject* activePlayer, engine::GameObject* otherPlayer) {
  auto json = JsonHandler::instance;
  // The active player gets its follower only while the level-completor flag is off and the
  // tutorial is not complete. Without a JsonHandler the tutorial counts as not complete, so
  // following stays possible.
  bool follow = !AppConstant::IsLevelCompletorButton && !(json && json->_gameData.IsTutorialComplete);
  auto set = [](engine::GameObject* player, bool on) {
    if (!player) return;
    if (auto* f = player->GetComponent<NavmeshFollow>()) f->SetEnabled(on);
    // Follower and agent are switched together so that neither runs without the other. The other
    // player's call comes second and always switches them off.
    if (auto* agent = player->GetComponent<engine::NavAgent>()) agent->SetEnabled(on);
  };
  set(activePlayer, follow);
  set(otherPlayer, false);
}

// The second argument is ignored; the settings come from the hub's global volume. val is written
// as the saturation without clamping, and nothing happens if any link up to the profile's colour
// grading is missing.
void Utilities::SetEnviormentGrayScale(float val, engine::ColourGrading*) {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->globalVolume) return;
  engine::PostEffectProfile* profile = hub->globalVolume->profile();
  if (!profile) return;
  if (auto* adjustments = profile->TryGetColourGrading()) adjustments->saturation = val;
}

namespace {

void PlayDoorClip(const engine::Ref<engine::Transform>& door, int id) {
  if (!door) return;
  // The clip component looks its clips up by text, so the number is converted: 3 becomes "3".
  if (auto* clip = door->GetComponent<engine::TweenClip>()) clip->PlayById(std::to_string(id));
}

// The shared start of both door shots: cutscene state, the delay, the door camera and the tweens.
engine::Routine OpenDoorShot(engine::Ref<engine::Transform> camera, engine::Ref<engine::Transform> left,
                             engine::Ref<engine::Transform> right, int leftId, int rightId, float delay) {
  // The cutscene state is entered before the delay, so it already holds while the shot is waiting
  // to start.
  if (auto hub = FiniteStateHandler::instance) hub->OnClickCutscenePanelEnable();
  co_await engine::WaitForSeconds(delay);
  // The handles are tested after the wait because the camera or the doors may have been destroyed
  // meanwhile.
  if (camera) camera->gameObject()->SetActive(true);
  PlayDoorClip(left, leftId);
  PlayDoorClip(right, rightId);
}

void PlayDoorSound(const char* clip, float volume) {
  if (auto audio = AudioManager::Instance) audio->PlaySound(clip, AudioSourceType::Sound, false, volume, 1.f);
}

}  // namespace

// With a delay of 1 and an animation duration of 2, the camera and doors start at 1.0 s, the sound
// plays at 1.6 s and the callback runs at 3.6 s. The door camera is still on when the callback
// runs. Arguments are taken by value because a routine outlives the call that started it, and
// references could dangle after the first wait.
engine::Routine Utilities::LevelCompletorCutScene(engine::Ref<engine::Transform> cameraRendererDoorPosition,
                                                  engine::Ref<engine::Transform>,
                                                  engine::Ref<engine::Transform> LeftDoorObject,
                                                  engine::Ref<engine::Transform> RightDoorObject, int leftDoorAnimId,
                                                  int rightDoorAnimId, float cutSceneDelay, float animationDuration,
                                                  std::function<void()> onComplete) {
  co_await OpenDoorShot(cameraRendererDoorPosition, LeftDoorObject, RightDoorObject, leftDoorAnimId, rightDoorAnimId,
                        cutSceneDelay);
  co_await engine::WaitForSeconds(0.6f);
  PlayDoorSound("Door Open Successfully", 1.f);
  co_await engine::WaitForSeconds(animationDuration);
  if (onComplete) onComplete();
}

engine::Routine Utilities::ShakeCameraWithCutScene(engine::Ref<engine::Transform> cameraRendererDoorPosition,
                                                   engine::Ref<engine::Transform>,
                                                   engine::Ref<engine::Transform> LeftDoorObject,
                                                   engine::Ref<engine::Transform> RightDoorObject, int leftDoorAnimId,
                                                   int rightDoorAnimId, float cutSceneDelay, float animationDuration,
                                                   std::function<void()> onComplete) {
  co_await OpenDoorShot(cameraRendererDoorPosition, LeftDoorObject, RightDoorObject, leftDoorAnimId, rightDoorAnimId,
                        cutSceneDelay);
  co_await engine::WaitForSeconds(0.02f);
  PlayDoorSound("Door Not open Successfully", 0.5f);
  co_await engine::WaitForSeconds(animationDuration);
  // The hub is fetched only now, after the waits, since it may have changed or gone while they
  // ran.
  auto hub = FiniteStateHandler::instance;
  if (hub && hub->gameplayUIStateManager && hub->gameplayUIStateManager->fadeInOutPanel)
    hub->gameplayUIStateManager->fadeInOutPanel->SetActive(true);
  if (hub) hub->OnClickPlayerControlEnable();
  // Unlike LevelCompletorCutScene, this shot ends itself: the fade panel goes on, control returns
  // and the door camera goes off, all before the callback, which therefore finds the player's
  // normal view restored.
  if (cameraRendererDoorPosition) cameraRendererDoorPosition->gameObject()->SetActive(false);
  if (onComplete) onComplete();
}

// The index is not padded, so level 4 gives "S03L4". It is read on each call, so it must stay the
// same from the start of a load until SetActiveScene runs, or the lookup there asks for another
// scene.
std::string Utilities::SeasonThreeLevelScene() { return "S03L" + std::to_string(LevelSelectionManager::currentLevelIndex); }

engine::Routine Utilities::LoadScenesRoutine() {
  co_await engine::WaitForSeconds(0.1f);
  // Released with the scene's unload by the content service.
  auto handle = engine::RemoteContent::LoadScene(SeasonThreeLevelScene(), engine::LoadSceneMode::Additive, true, 100);
  // A shared pointer captured in the operation's own callback would form a cycle and keep the
  // operation alive.
  std::weak_ptr<engine::SceneLoadOperation> weak = handle;  // the service keeps the handle alive
  handle->Then([weak] {
    if (auto loaded = weak.lock()) SetActiveScene(loaded);
  });
}

void Utilities::SetActiveScene(const std::shared_ptr<engine::SceneLoadOperation>& handle) {
  // A failed load stops here, leaving the active scene and the fade as they are.
  if (!handle || !handle->succeeded()) return;
  // The scene becomes active before the fade starts. If no scene of that name is found, the old
  // one stays active and the fade still runs.
  if (auto* scene = engine::SceneManager::GetSceneByName(SeasonThreeLevelScene())) engine::SceneManager::SetActiveScene(scene);
  auto hub = FiniteStateHandler::instance;
  if (hub && hub->gameplayUIStateManager) hub->gameplayUIStateManager->FadeInOutEffect(0.5f, ImageFadeEffect::FadeOut);
}

// A zero stamp lets the next input through as soon as the unscaled clock is past the cooldown.
void Utilities::Reset() {
  _lastInputTime = 0.0;
  _cooldownDuration = 0.5f;
}

}  // namespace game
