#pragma once
// GearPuzzleCompletionEvent: once a "Pole" stands in both check volumes, the fence door opens (a
// 1 s shot), the push handle lets go of the character inside and the milestone is sent. The two
// volumes switch off, so it happens once.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/PushingObject.h"

namespace game {

class TimedObjectTriggerCheck;

class GearPuzzleCompletionEvent : public engine::Script {
 public:
  struct TimedTriggerCheckProperties {
    engine::Ref<game::TimedObjectTriggerCheck> TimedObjectTriggerCheck;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider> collider;
    static void Bind(engine::ClassBinder<TimedTriggerCheckProperties>& b);
  };

  static constexpr float kShotSeconds = 1.f;

  TimedTriggerCheckProperties TimedObjectTriggerCheck_1;
  TimedTriggerCheckProperties TimedObjectTriggerCheck_2;
  engine::Ref<PushingObject> pushingObject;
  engine::Ref<engine::Animator> fenceDoorAnim;
  std::string fenceDoorAnimationName;
  engine::Ref<engine::GameObject> completionCam;

  void OnCheckPuzzleCompletion();
  void PlayerControlDisable();

  static void Bind(engine::ClassBinder<GearPuzzleCompletionEvent>& b);
};

}  // namespace game
