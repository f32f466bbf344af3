#include "game/Gameplay/UI/Player2UI.h"

#include "game/Gameplay/Behaviours/InstansiateObject.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GaugeTween.h"
#include "game/Gameplay/UI/HubRoutines.h"

namespace game {

void Player2UI::OnBigJumpButtonClick() {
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
  HubRoutines::Start(this, EnableInTime(_enableTime));
}

engine::Routine Player2UI::EnableInTime(float _time) {
  engine::Ref<Player2UI> self(this);
  if (engine::Button* b = _touchButton.Get()) b->SetInteractable(false);
  if (engine::Image* i = _filler.Get()) i->SetFillAmount(0.f);
  GaugeTween::Fill(_filler, 1.f, _time);
  engine::TouchButton* touch = _taplixsTouchBtn.Get();
  bool touchShown = touch && touch->gameObject()->activeSelf();
  if (touchShown) {
    touch->SetEnabled(false);
    if (engine::Image* i = _taplixsfiller.Get()) i->SetFillAmount(0.f);
    GaugeTween::Fill(_taplixsfiller, 1.f, _time);
    if (engine::GameObject* g = _disableSceneObject.Get()) g->SetActive(true);
  }
  co_await engine::WaitForSeconds(_time);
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
