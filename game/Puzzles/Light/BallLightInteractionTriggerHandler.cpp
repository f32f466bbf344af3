/*
 * A press runs as two coroutines: Press lowers the button, waits a second and branches on
 * isGemMatch, which is set from outside; Seat then fixes the gem in its holder and raises
 * OnCustomAction a frame end later.
 */
#include "game/Puzzles/Light/BallLightInteractionTriggerHandler.h"

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void BallLightInteractionTriggerHandler::Awake() {
  // Taken before any press moves the button, since Press returns it to this position.
  if (_buttonPressable) _buttonOriginalPos = _buttonPressable->localPosition();
}

void BallLightInteractionTriggerHandler::PerformAction(engine::GameObject*) { StartCoroutine(Press()); }

engine::Routine BallLightInteractionTriggerHandler::Press() {
  if (_buttonPressable) engine::TransformTweens::LocalMoveY(_buttonPressable.Get(), _pressingValue, _animDurationButton);
  co_await engine::WaitForSeconds(1.f);
  // Read after the wait, so a ball entering or leaving within that second still decides the
  // outcome.
  if (isGemMatch) StartCoroutine(Seat());
  else if (_buttonPressable)
    engine::TransformTweens::LocalMove(_buttonPressable.Get(), _buttonOriginalPos, _animDurationButton);
}

engine::Routine BallLightInteractionTriggerHandler::Seat() {
  if (_gemMoveable) {
    _gemMoveable->SetParent(_GemHolder.Get(), false);
    _gemMoveable->SetEulerAngles(engine::Vec3::Zero);
    _gemMoveable->SetLocalPosition(engine::Vec3::Zero);
    // A tween still running on the gem would pull it out of the socket again.
    engine::Tween::KillTarget(_gemMoveable.Get());
    if (auto* box = _gemMoveable->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  }
  co_await engine::WaitForEndOfFrame();
  OnCustomAction.Invoke();
}

void BallLightInteractionTriggerHandler::Bind(engine::ClassBinder<BallLightInteractionTriggerHandler>& b) {
  using B = BallLightInteractionTriggerHandler;
  BindInteractive(b);
  b.Field("color", &B::color)
      .Field("isGemMatch", &B::isGemMatch)
      .Field("_buttonPressable", &B::_buttonPressable)
      .Field("_GemHolder", &B::_GemHolder)
      .Field("_pressingValue", &B::_pressingValue)
      .Field("_animDurationButton", &B::_animDurationButton)
      .Field("_gemMoveable", &B::_gemMoveable)
      .Field("OnCustomAction", &B::OnCustomAction);
}

}  // namespace game
