#pragma once
// Utilities: gameplay helpers many components call: hand IK with tweened weights, per-axis input
// locks, rotation-limit tests and direction vectors, colour marks on renderers, an input debounce
// shared by the character switch and the hint-book buttons, and event-trigger entries.
//
// The same class holds the interaction record (`SavePlayerState`), the joystick display, the door
// camera shots and the loading of the third season's level scenes, and it takes the ad-revenue
// functions from UtilitiesAdRevenue.
//
// The debounce keeps one time stamp of unscaled time, so it works while the game is paused; it is
// static state, reset between runs through the statics registry.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/device/SceneLoadOperation.h"
#include "engine/render/ColourGrading.h"
#include "engine/input/PointerEventData.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Services/Analytics/UtilitiesAdRevenue.h"

namespace engine {
class Animator;
class Button;
class EventTrigger;
class BodyIK;
class Renderer;
}  // namespace engine

namespace game {

class Utilities : public UtilitiesAdRevenue {
 public:
  Utilities() = delete;

  static double _lastInputTime;  // unscaled seconds
  static float _cooldownDuration;
  static constexpr float kSetupIKSeconds = 0.5f;
  static constexpr float kResetIKSeconds = 0.35f;

  // Hand IK.
  static void SetupIK(engine::BodyIK* playerIK, engine::Transform* leftIK, engine::Transform* leftElbow,
                      engine::Transform* rightIK, engine::Transform* rightElbow, float rotationWeight,
                      float positionWeight, float bendGoalWeight);
  static void ResetIK(engine::BodyIK* playerIK);
  static void PlayRightHandIKAnimation(engine::Transform* hand, engine::Transform* elbow,
                                       engine::BodyIK* playerIK, bool enableIK, float min, float max);

  // Input locks. `true` lets the six inputs act, `false` locks them (the name reads the other way).
  static void FreezCharacterMovement(engine::GameObject* character, bool isFreez);
  static void FreezInput(engine::GameObject* character);

  // Transforms and effects.
  static void MoveAndRotate(engine::Transform* obj, engine::Transform* playerTransformPosition, float duration);
  static void ButtonAbility(engine::Button* _button, bool _isEnable);
  static void SetEmissionColor(const std::vector<engine::Renderer*>& renderers, const engine::Color& color,
                               float intensity, bool playAnimation);
  static void SetBaseColor(const std::vector<engine::Renderer*>& renderers, const engine::Color& color,
                           engine::Animator* animator, bool playAnimation);

  // Rotation and direction (degrees).
  static bool IsRotationExceedingLimitWithInput(float currentRotation, float rotationAmount, float minAngle,
                                                float maxAngle, float inputDirection);
  static bool IsRotationExceedingLimit(float currentRotation, float rotationAmount, float minAngle, float maxAngle);
  static engine::Vector3 GetRotationalDirection(float yRot);
  static float GetAxisAngle(const engine::Vector3& euler, RotationDirection direction);
  static engine::Vector3 GetRotationVector(RotationDirection objectDirection);

  // Input debounce.
  static bool CanProcessInput();

  // Event trigger entries.
  static void AddEvent(engine::EventTrigger* trigger, engine::PointerEventType eventType,
                       std::function<void(const engine::PointerEventData&)> action);

  // The running interaction of a player, in its record (and mirrored in the game-wide flags).
  static void SavePlayerState(PlayerData* _player, PlayerActionState _state, PlayerData::PlayerAction action,
                              bool _isPlayerControlEnable, engine::GameObject* _virtualCamera);
  // Shows one axis of the chosen on-screen joystick; None gives it back its free form.
  static void GetJoystickDirection(game::PlayerJoystick PlayerJoystick, JoytickIndex joytickIndex);
  static void SetActivePlayer(engine::GameObject* activePlayer, engine::GameObject* otherPlayer);
  static void SetEnviormentGrayScale(float val, engine::ColourGrading* unused = nullptr);

  // Door camera shots; the caller starts the routine. Giving control back after an opened door is
  // the callback's job.
  static engine::Routine LevelCompletorCutScene(engine::Ref<engine::Transform> cameraRendererDoorPosition,
                                                engine::Ref<engine::Transform> doorObject,
                                                engine::Ref<engine::Transform> LeftDoorObject,
                                                engine::Ref<engine::Transform> RightDoorObject, int leftDoorAnimId,
                                                int rightDoorAnimId, float cutSceneDelay, float animationDuration,
                                                std::function<void()> onComplete);
  static engine::Routine ShakeCameraWithCutScene(engine::Ref<engine::Transform> cameraRendererDoorPosition,
                                                 engine::Ref<engine::Transform> doorObject,
                                                 engine::Ref<engine::Transform> LeftDoorObject,
                                                 engine::Ref<engine::Transform> RightDoorObject, int leftDoorAnimId,
                                                 int rightDoorAnimId, float cutSceneDelay, float animationDuration,
                                                 std::function<void()> onComplete);

  // Third-season level scenes: "S03L" + the current level index, loaded additively.
  static engine::Routine LoadScenesRoutine();
  static void SetActiveScene(const std::shared_ptr<engine::SceneLoadOperation>& handle);
  static std::string SeasonThreeLevelScene();

  static void Reset();
};

}  // namespace game
