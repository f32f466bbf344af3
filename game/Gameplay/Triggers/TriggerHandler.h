#pragma once
// TriggerHandler: on each player object (and the base of several interactive puzzle objects). It
// notices the body entering and leaving trigger volumes that hold an interactive object, decides
// by the acceptance rules whether the object takes this player now, and then sets it off at once
// or binds the shared action button to it.
//
// Guarantees: the last interactive volume entered is the current object, held weakly (the scene
// owns it): an object destroyed while the button is bound to it unbinds and hides the button at
// the next frame, and a press never reaches a destroyed object or a destroyed handler. After every
// action the switch button is hidden for 1.5 s of real time once the first-level tutorial has been
// played; each action routine shows it again on its own, so overlapping routines are harmless.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace engine {
class Button;
}

namespace game {

class TriggerHandler : public engine::Script {
 public:
  static constexpr float kSwitchLockSeconds = 1.5f;  // real time

  TriggerAction triggerAction = TriggerAction::None;  // configured; nothing depends on it
  engine::Ref<engine::Transform> spineTransform;
  engine::Ref<ITriggerable> currentTrigger;  // not owned

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // What the action button is bound to.
  void PerformAction();
  engine::Routine PerformActionCoroutine();
  void TriggerExitCommonCode();
  void PerformActionOnExit();

  static void Bind(engine::ClassBinder<TriggerHandler>& b);

 private:
  void BindActionButton();
  void ReleaseExpiredBinding();

  int buttonHandle_ = 0;  // our listener on the action button while bound, 0 otherwise
};

}  // namespace game
