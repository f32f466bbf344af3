/*
 * Detects the target volume and, on entry, moves the listed pieces to a new parent by way of an
 * animated carrier. Start subscribes Attach to the sensor's own enter event, so the move begins
 * from the same event that other listeners receive. OnTriggerEnter and OnTriggerExit keep
 * _isTrigger, which another sensor reads through lowerPuzzleHandler before it accepts an entry.
 * That link makes the rings trigger in order from the lowest up.
 */
#include "game/Puzzles/Light/StatuePuzzleTriggerHandler.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/Puzzles/Light/SignPuzzleTriggerHandler.h"

namespace game {

void StatuePuzzleTriggerHandler::Start() {
  engine::Ref<StatuePuzzleTriggerHandler> self(this);
  OnTriggerEnterEvent.AddListener([self] {
    if (self) self->StartCoroutine(self->Attach());
  });
}

void StatuePuzzleTriggerHandler::OnTriggerEnter(engine::Collider* other) {
  if (_isTrigger || !other || !other->CompareTag(SignPuzzleTriggerHandler::kTargetTag)) return;
  // A refused entry is not remembered, so this sensor needs a new enter event after the lower one
  // has triggered.
  if (lowerPuzzleHandler && !lowerPuzzleHandler->_isTrigger) return;
  // The event goes out before the flag changes, so a listener still reads _isTrigger as false
  // during the call.
  OnTriggerEnterEvent.Invoke();
  _isTrigger = true;
}

void StatuePuzzleTriggerHandler::OnTriggerExit(engine::Collider* other) {
  if (!_isTrigger || !other || !other->CompareTag(SignPuzzleTriggerHandler::kTargetTag)) return;
  OnTriggerExitEvent.Invoke();
  _isTrigger = false;
}

engine::Routine StatuePuzzleTriggerHandler::Attach() {
  // Nothing in this class turns the collider on again, so the pieces are moved into place once.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (parentTransform) {
    // The pieces must hang from the carrier before its clip plays, or the clip would move the
    // carrier without them.
    for (auto& piece : ChildObject)
      if (piece) piece->SetParent(parentTransform->transform(), true);
    if (!ChildObject.empty()) engine::Log::Info("A1");
  }
  co_await engine::WaitForSeconds(0.2f);
  if (!parentTransform) co_return;
  parentTransform->PlayById("Action");
  // With no pieces the clip still plays, but there is nothing to hand over when it ends, so no
  // callback is set.
  if (ChildObject.empty()) co_return;
  _currentTween = parentTransform->TweenById("Action");
  engine::Ref<StatuePuzzleTriggerHandler> self(this);
  // The callback runs after this routine has ended, so it holds a reference and does nothing if
  // the sensor is gone by then.
  _currentTween.OnComplete([self] {
    if (!self) return;
    if (self->parentTransform)
      for (auto& piece : self->ChildObject)
        if (piece) piece->SetParent(self->mainModel.Get(), true);
    engine::Log::Info("A2");
    self->_currentTween.Kill();
  });
}

void StatuePuzzleTriggerHandler::StartFloatAnimation() {
  if (!parentTransform) return;
  engine::Transform* carrier = parentTransform->transform();
  engine::TransformTweens::MoveY(carrier, carrier->position().y + floatHeight, floatDuration)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void StatuePuzzleTriggerHandler::Bind(engine::ClassBinder<StatuePuzzleTriggerHandler>& b) {
  using H = StatuePuzzleTriggerHandler;
  b.Field("_isTrigger", &H::_isTrigger)
      .Field("parentTransform", &H::parentTransform)
      .Field("mainModel", &H::mainModel)
      .Field("ChildObject", &H::ChildObject)
      .Field("OnTriggerEnterEvent", &H::OnTriggerEnterEvent)
      .Field("OnTriggerExitEvent", &H::OnTriggerExitEvent)
      .Field("floatHeight", &H::floatHeight)
      .Field("floatDuration", &H::floatDuration)
      .Field("lowerPuzzleHandler", &H::lowerPuzzleHandler);
}

}  // namespace game
