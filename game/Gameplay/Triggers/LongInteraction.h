#pragma once
// LongInteraction: the shared shape of a long interaction (pushing or turning an object, a
// pulley, a handle, a crane, a cart, a mirror): the player is walked onto a point, its controller
// is switched off, one joystick axis drives the member, hand IK holds it, and the action button's
// next press releases it. Members derive from it and add their own per-step driving.
//
// Guarantees: the player is recorded as busy (its exit and camera in its record) from the start of
// the opening, so a character switch can bring the button back bound to that exit; the release
// always frees the character that entered, whichever one is controlled when the button is pressed;
// a release while not running (during the walk-in, a second press, a late exit) does nothing. The
// saved exit holds the member weakly, so an exit of a member destroyed meanwhile does nothing.
#include "engine/character/CharacterInput.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

class LongInteraction : public engine::Script, public ITriggerable {
 public:
  static constexpr float kWalkInSeconds = 0.8f;
  static constexpr float kAfterReleaseSeconds = 1.f;

  TriggerAction inputAction = TriggerAction::GetButtonDown;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  engine::Ref<engine::GameObject> IndicatorObject;
  engine::Ref<engine::GameObject> virtualCameraObject;
  engine::Ref<engine::Transform> playerTargetPosition;
  bool _isChildOnTrigger = true;
  engine::Ref<engine::Transform> leftHandIKTarget;
  engine::Ref<engine::Transform> leftElbowIKTarget;
  engine::Ref<engine::Transform> rightHandIKTarget;
  engine::Ref<engine::Transform> rightElbowIKTarget;
  float ikRotationWeight = 1.f;
  float ikPositionWeight = 1.f;
  float ikBendGoalWeight = 1.f;
  game::PlayerJoystick PlayerJoystick = game::PlayerJoystick::Vertical;
  JoytickIndex joytickIndex = JoytickIndex::player1Joystick;
  engine::Ref<engine::CharacterInput> playerInputController;
  bool IsPushingObjectEnabled = false;
  engine::SceneEvent<> OnCustomAction;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine OpeningRoutine(engine::Ref<engine::GameObject> player);
  engine::Routine ReleaseRoutine(engine::Ref<engine::GameObject> player);
  // The selected axis of the kept input: vertical, horizontal, or 0 for None.
  float ReadAxis() const;
  // The character inside the interaction (none while idle).
  engine::GameObject* interactingPlayer() const { return interactingPlayer_.Get(); }

  static void Bind(engine::ClassBinder<LongInteraction>& b);

 private:
  static engine::Routine ReleaseThrough(engine::Ref<LongInteraction> member, engine::Ref<engine::GameObject> player);
  engine::Ref<engine::GameObject> interactingPlayer_;
};

}  // namespace game
