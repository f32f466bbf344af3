#pragma once
// LongInteraction: the long-interaction protocol (pushing or turning an object, a pulley, a
// handle, a crane, a cart, a mirror) as a part that its member owns, so the member can be a
// `TriggerHandler` or a plain component alike and keeps its own fields under its own names.
//
// How a member uses it:
//   class RotatingObject : public TriggerHandler, public ITriggerable {
//     // ... its fields, IsPushingObjectEnabled and playerInputController among them ...
//     LongInteraction interaction{*this, IsPushingObjectEnabled, playerInputController};
//
//     void PerformAction(engine::GameObject* player) override { StartCoroutine(EnablePushingObject(player)); }
//     engine::Routine EnablePushingObject(engine::Ref<engine::GameObject> player) {
//       co_await interaction.Open(player, Grip(), LongInteraction::ExitTo(this, &RotatingObject::DisablePushingObject));
//       if (IsPushingObjectEnabled) OnCustomAction.Invoke();
//     }
//     engine::Routine DisablePushingObject(engine::Ref<engine::GameObject> player) { return interaction.Release(player); }
//     void FixedUpdate() override {
//       if (!IsPushingObjectEnabled) return;
//       float input = interaction.Axis(PlayerJoystick);  // drive the object with it
//     }
//   };
// `Grip()` fills a `Setup` from the member's fields. A member whose steps come in another order
// invokes its own events where its design says; extra release steps go before `Release`. A
// release taking `engine::GameObject*` works the same and can also be bound by name.
//
// Guarantees: from the start of the opening the player's record holds the member's exit and
// camera, so a character switch can bring the button back bound to that exit; the member's own
// button binding releases the character that came in, whichever one is controlled at the press;
// a release while not running (during the walk-in, a second press, a late exit) does nothing.
// The saved exit holds the member weakly: the exit of a member destroyed meanwhile does nothing.
// A release that comes through the saved exit runs on the hub, so nothing of the member is
// touched after its closing wait.
#include <functional>

#include "engine/character/CharacterInput.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace engine {
class Animator;
}

namespace game {

class LongInteraction {
 public:
  static constexpr float kWalkInSeconds = 0.8f;
  static constexpr float kAfterReleaseSeconds = 1.f;
  static constexpr const char* kHoldState = "CraneStartPushAndPull";
  static constexpr const char* kLetGoState = "StopPushAndPull";

  // What one interaction uses of the member's fields (every reference may be none).
  struct Setup {
    engine::Ref<engine::GameObject> indicator;  // hidden at the walk-in
    engine::Ref<engine::GameObject> camera;     // the interaction camera
    engine::Ref<engine::Transform> target;      // the point the player is walked onto
    bool childOnTrigger = true;                 // the player is parented to `target` meanwhile
    engine::Ref<engine::Transform> leftHand, leftElbow, rightHand, rightElbow;
    float rotationWeight = 1.f, positionWeight = 1.f, bendGoalWeight = 1.f;
    game::PlayerJoystick axis = game::PlayerJoystick::Vertical;  // the one axis shown
    JoytickIndex joystick = JoytickIndex::player1Joystick;
    const char* holdState = kHoldState;  // the player's animator state once in place
    float settleSeconds = 0.f;           // a wait after the button is shown, before running
  };

  // `member` runs the routines; `running` and `input` are the member's running flag and the field
  // that keeps the player's controller input during the interaction.
  LongInteraction(engine::Script& member, bool& running, engine::Ref<engine::CharacterInput>& input)
      : member_(member), running_(running), input_(input) {}
  LongInteraction(const LongInteraction&) = delete;
  LongInteraction& operator=(const LongInteraction&) = delete;

  // The opening, waited for: joystick axis, camera, busy record with `exit`, controller off, the
  // action button rebound to `exit` for this player, walk-in, hold animation and hand IK, button
  // shown, running flag set. Ends early (not running) when the player is gone after the walk-in.
  engine::Routine Open(engine::Ref<engine::GameObject> player, Setup setup, PlayerData::PlayerAction exit);
  // The release: nothing unless running; otherwise the player is given back (joystick, camera,
  // free record, controller on, unparented, button hidden, IK let go, animator at rest, movement
  // inputs back when it is the controlled one, switch button interactable), the flag cleared, and
  // a closing wait of 1 s.
  engine::Routine Release(engine::Ref<engine::GameObject> player);

  // For a member whose release is its own: clears the running flag and forgets the player.
  void Finish();

  // The player's kept input on one axis; 0 for None or without input.
  float Axis(game::PlayerJoystick axis) const;
  // The character inside the interaction (none while idle).
  engine::GameObject* player() const { return player_.Get(); }

  // The character's animator, on its object or below it.
  static engine::Animator* AnimatorOf(engine::GameObject* player);
  // The character's record on the hub; none without a hub or for another object.
  static PlayerData* DataOf(engine::GameObject* player);

  // The grip of a member whose fields carry the usual names: its camera, stand point, hand and
  // elbow goals and their weights, and where it has them its parenting flag and joystick axis.
  template <class M>
  static Setup GripOf(const M& m) {
    Setup s;
    s.camera = m.virtualCameraObject;
    s.target = m.playerTargetPosition;
    if constexpr (requires { m._isChildOnTrigger; }) s.childOnTrigger = m._isChildOnTrigger;
    s.leftHand = m.leftHandIKTarget;
    s.leftElbow = m.leftElbowIKTarget;
    s.rightHand = m.rightHandIKTarget;
    s.rightElbow = m.rightElbowIKTarget;
    s.rotationWeight = m.ikRotationWeight;
    s.positionWeight = m.ikPositionWeight;
    s.bendGoalWeight = m.ikBendGoalWeight;
    if constexpr (requires { m.PlayerJoystick; m.joytickIndex; }) {
      s.axis = m.PlayerJoystick;
      s.joystick = m.joytickIndex;
    }
    return s;
  }
  // Binds those usual grip fields (stand point, hand and elbow goals, their weights); returns the
  // binder so the member's own fields follow in the same chain.
  template <class M>
  static engine::ClassBinder<M>& BindGrip(engine::ClassBinder<M>& b) {
    return b.Field("playerTargetPosition", &M::playerTargetPosition)
        .Field("ikPositionWeight", &M::ikPositionWeight)
        .Field("ikRotationWeight", &M::ikRotationWeight)
        .Field("ikBendGoalWeight", &M::ikBendGoalWeight)
        .Field("rightHandIKTarget", &M::rightHandIKTarget)
        .Field("rightElbowIKTarget", &M::rightElbowIKTarget)
        .Field("leftHandIKTarget", &M::leftHandIKTarget)
        .Field("leftElbowIKTarget", &M::leftElbowIKTarget);
  }
  // The opening's and the release's steps on their own, for members that offer them as steps:
  // the hold state with the grip's hand IK, the let-go state with the IK reset, and the switch of
  // the character's controller and input. Each does nothing without a character.
  static void HoldPose(engine::GameObject* player, const Setup& grip);
  static void LetGoPose(engine::GameObject* player, const char* state = kLetGoState);
  static void ToggleControllers(engine::GameObject* player, bool enable);

  // The member's release routine as a saved exit, holding the member weakly.
  template <class M, class P>
  static PlayerData::PlayerAction ExitTo(M* member, engine::Routine (M::*release)(P)) {
    engine::Ref<M> self(member);
    return [self, release](engine::GameObject* who) { return Through(self, release, engine::Ref<engine::GameObject>(who)); };
  }

 private:
  template <class M, class P>
  static engine::Routine Through(engine::Ref<M> member, engine::Routine (M::*release)(P),
                                 engine::Ref<engine::GameObject> who) {
    if (!member) co_return;
    co_await (member.Get()->*release)(P(who.Get()));
  }

  engine::Script& member_;
  bool& running_;
  engine::Ref<engine::CharacterInput>& input_;
  engine::Ref<engine::GameObject> player_;
  Setup setup_;
};

}  // namespace game
