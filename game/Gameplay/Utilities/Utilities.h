#pragma once
// Utilities: gameplay helpers many components call: hand IK with tweened weights, per-axis input
// locks, rotation-limit tests and direction vectors, colour marks on renderers, an input debounce
// shared by the character switch and the hint-book buttons, and event-trigger entries.
//
// The debounce keeps one time stamp of unscaled time, so it works while the game is paused; it is
// static state, reset between runs through the statics registry.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace engine {
class Animator;
class Button;
class EventTrigger;
class FullBodyBipedIK;
class Renderer;
}  // namespace engine

namespace game {

class Utilities {
 public:
  static float _lastInputTime;
  static constexpr float _cooldownDuration = 0.5f;
  static constexpr float kSetupIKSeconds = 0.5f;
  static constexpr float kResetIKSeconds = 0.35f;

  // Hand IK.
  static void SetupIK(engine::FullBodyBipedIK* playerIK, engine::Transform* leftIK, engine::Transform* leftElbow,
                      engine::Transform* rightIK, engine::Transform* rightElbow, float rotationWeight,
                      float positionWeight, float bendGoalWeight);
  static void ResetIK(engine::FullBodyBipedIK* playerIK);
  static void PlayRightHandIKAnimation(engine::Transform* hand, engine::Transform* elbow,
                                       engine::FullBodyBipedIK* playerIK, bool enableIK, float min, float max);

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

  static void ResetStatics() { _lastInputTime = 0.f; }
};

}  // namespace game
