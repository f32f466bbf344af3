/*
 * Handles player 2's big jump and the timed lock of its buttons. ButtonEnableInCustomTime picks a
 * host for EnableInTime, which locks the buttons, refills their gauges with FillOver and unlocks
 * them when the wait ends. The jump handler does not start that lock itself; the two are bound as
 * separate methods.
 */
#include "game/Gameplay/UI/Player2UI.h"

#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/Gameplay/Behaviours/InstansiateObject.h"
#include "game/Gameplay/FiniteStateHandler.h"

namespace game {

namespace {

// Empties the image and fills it linearly, so after 2 s of 5 it shows 0.4. The tween holds its own
// Ref and writes nothing once the image is gone.
void FillOver(const engine::Ref<engine::Image>& image, float seconds) {
  engine::Image* i = image.Get();
  if (!i) return;
  i->SetFillAmount(0.f);
  engine::Ref<engine::Image> img = image;
  engine::Tween::To<float>([img] { return img ? img->fillAmount() : 0.f; },
                           [img](float v) {
                             if (img) img->SetFillAmount(v);
                           },
                           1.f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(i);
}

}  // namespace

void Player2UI::OnBigJumpButtonClick() {
  // As with player 1's jump, the tutorial step completes on the press, before the jump conditions
  // are checked.
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (TutorialManager* tutorial = hub ? hub->Tutorial() : nullptr; tutorial && tutorial->IsBoySpecialJump)
    tutorial->OnCompleteTutorial(TutorialState::BoySpecialJump);
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  if (!players) return;
  engine::CharacterInput* input = players->player2Data.input.Get();
  engine::CharacterController* controller = players->player2Data.controller.Get();
  if (!input || !controller || !input->JumpConditions()) return;
  if (auto* effect = controller->GetComponent<InstansiateObject>()) effect->SetEnabled(true);
  controller->BigJump();
}

void Player2UI::ButtonEnableInCustomTime() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // An inactive hub cannot carry the routine, so the panel hosts it in that case.
  engine::Script* host = hub && hub->gameObject()->activeInHierarchy() ? static_cast<engine::Script*>(hub) : this;
  host->StartCoroutine(EnableInTime(_enableTime));
}

engine::Routine Player2UI::EnableInTime(float _time) {
  engine::Ref<Player2UI> self(this);
  if (engine::Button* b = _touchButton.Get()) b->SetInteractable(false);
  FillOver(_filler, _time);
  engine::TouchButton* touch = _taplixsTouchBtn.Get();
  // The touch button is handled only while its object is active. That is tested again after the
  // wait, because it may have been shown or hidden in the meantime.
  bool touchShown = touch && touch->gameObject()->activeSelf();
  if (touchShown) {
    touch->SetEnabled(false);
    FillOver(_taplixsfiller, _time);
    if (engine::GameObject* g = _disableSceneObject.Get()) g->SetActive(true);
  }
  co_await engine::WaitForSeconds(_time);
  // The host can outlive the panel, so the members are not touched until the Ref has been checked.
  if (!self) co_return;
  if (engine::Button* b = _touchButton.Get()) b->SetInteractable(true);
  if (engine::TouchButton* t = _taplixsTouchBtn.Get(); t && t->gameObject()->activeSelf()) {
    t->SetEnabled(true);
    if (engine::GameObject* g = _disableSceneObject.Get()) g->SetActive(false);
  }
}

void Player2UI::Bind(engine::ClassBinder<Player2UI>& b) {
  b.Base<UIBaseState>()
      .Field("_touchButton", &Player2UI::_touchButton)
      .Field("_filler", &Player2UI::_filler)
      .Field("_enableTime", &Player2UI::_enableTime)
      .Field("_taplixsTouchBtn", &Player2UI::_taplixsTouchBtn)
      .Field("_taplixsfiller", &Player2UI::_taplixsfiller)
      .Field("_disableSceneObject", &Player2UI::_disableSceneObject)
      .Method("OnBigJumpButtonClick", &Player2UI::OnBigJumpButtonClick)
      .Method("ButtonEnableInCustomTime", &Player2UI::ButtonEnableInCustomTime)
      .Method("EnableInTime", &Player2UI::EnableInTime);
}

}  // namespace game
