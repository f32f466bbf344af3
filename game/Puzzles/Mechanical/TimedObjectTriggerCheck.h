#pragma once
// TimedObjectTriggerCheck: a check volume of the pole completion; it knows whether a "Pole" stands
// in it and tells the completion when one comes in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GearPuzzleCompletionEvent;

class TimedObjectTriggerCheck : public engine::Script {
 public:
  bool isTrigger = false;
  engine::Ref<GearPuzzleCompletionEvent> GearPuzzleCompletion;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<TimedObjectTriggerCheck>& b);
};

}  // namespace game
