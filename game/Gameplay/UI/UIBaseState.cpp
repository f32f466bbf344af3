/*
 * Moves a panel through its show states and ends each change in a single completion step. Show and
 * Hide set the transitional state first, then either finish at once or hand a callback to the UI
 * animation component or to WaitForAnimation; both lead back to FinishShow or FinishHide.
 * SetCurrentShowState keeps the state and the object's activity together, and switching the object
 * passes the change on to the dependent objects through OnEnable and OnDisable.
 */
#include "game/Gameplay/UI/UIBaseState.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiAnimation.h"

namespace game {

int UIBaseState::SHOW_HASH = engine::Animator::StringToHash("Show");
int UIBaseState::HIDE_HASH = engine::Animator::StringToHash("Hide");

bool UIBaseState::Showing() const { return gameObject()->activeSelf(); }

// The event is raised after the switch, so listeners already read the new value from Showing().
// When the call comes from SetCurrentShowState, currentShowState still holds the old state at that
// moment.
void UIBaseState::SetShowing(bool value) {
  if (value == Showing()) return;
  gameObject()->SetActive(value);
  ShowStateChanged.Raise(this, value);
}

// HideAnimation falls in neither branch, so the object stays on while the exit plays. Going Show,
// HideAnimation, Hide switches it off only at the last step.
void UIBaseState::SetCurrentShowState(ShowState value) {
  if (value == currentShowState) return;
  bool showing = value == ShowState::ShowAnimation || value == ShowState::Show;
  if (showing && !Showing()) SetShowing(true);
  else if (value == ShowState::Hide && Showing()) SetShowing(false);
  currentShowState = value;
}

void UIBaseState::FinishShow(const Callback& completed) {
  SetCurrentShowState(ShowState::Show);
  OnShowCompleted();
  if (completed) completed();
}

void UIBaseState::FinishHide(const Callback& completed, bool animated) {
  SetCurrentShowState(ShowState::Hide);
  if (animated) OnHideCompleted();
  if (completed) completed();
}

void UIBaseState::Show(bool animate, Callback completed) {
  // The test is on the object, not on the state: during an exit animation the panel still counts
  // as showing, so the call returns without using its callback.
  if (Showing()) return;
  // This switches the object on, which has to come before the animation and the routine below
  // start on it.
  SetCurrentShowState(ShowState::ShowAnimation);
  if (!animate) {
    FinishShow(completed);
    return;
  }
  // The callbacks hold a handle instead of `this`, so a panel destroyed during its animation is
  // skipped.
  engine::Ref<UIBaseState> self(this);
  if (auto* uiAnim = GetComponent<engine::UiAnimation>()) {
    uiAnim->PlayIntro([self, completed] {
      if (UIBaseState* p = self.Get()) p->FinishShow(completed);
    });
  } else if (anim) {
    anim->Play(SHOW_HASH);
    StartCoroutine(WaitForAnimation(SHOW_HASH, [self, completed] {
      if (UIBaseState* p = self.Get()) p->FinishShow(completed);
    }));
  } else {
    FinishShow(completed);
  }
}

void UIBaseState::Hide(bool animate, Callback completed) {
  if (!Showing()) return;
  SetCurrentShowState(ShowState::HideAnimation);
  if (!animate) {
    FinishHide(completed, false);
    return;
  }
  engine::Ref<UIBaseState> self(this);
  if (auto* uiAnim = GetComponent<engine::UiAnimation>()) {
    uiAnim->PlayOutro([self, completed] {
      if (UIBaseState* p = self.Get()) p->FinishHide(completed, true);
    });
  } else if (anim) {
    anim->Play(HIDE_HASH);
    StartCoroutine(WaitForAnimation(HIDE_HASH, [self, completed] {
      if (UIBaseState* p = self.Get()) p->FinishHide(completed, true);
    }));
  } else {
    FinishHide(completed, false);
  }
}

void UIBaseState::OnEnable() {
  for (auto& obj : dependObjects)
    if (engine::GameObject* g = obj.Get()) g->SetActive(true);
}

void UIBaseState::OnDisable() {
  for (auto& obj : dependObjects)
    if (engine::GameObject* g = obj.Get()) g->SetActive(false);
}

engine::Routine UIBaseState::WaitForAnimation(int animationHash, Callback onComplete) {
  for (;;) {
    if (engine::Animator* a = anim.Get()) {
      engine::AnimatorStateSnapshot info = a->GetCurrentState(0);
      // The hash is compared first because the animator may still report the previous state just
      // after Play. A normalized time of 1 is the end of the clip, so 0.99 accepts a frame that
      // lands just short of it.
      if (info.shortNameHash == animationHash && info.normalizedTime >= 0.99f) break;
    }
    co_await engine::NextFrame();
  }
  if (onComplete) onComplete();
}

void UIBaseState::Bind(engine::ClassBinder<UIBaseState>& b) {
  engine::EnumNames::Register<ShowState>({{"Hide", 0}, {"ShowAnimation", 1}, {"Show", 2}, {"HideAnimation", 3}});
  b.Field("anim", &UIBaseState::anim)
      .Field("dependObjects", &UIBaseState::dependObjects)
      .Field("currentShowState", &UIBaseState::currentShowState)
      .Method("Exit", &UIBaseState::Exit);
}

void CutsceneUI::Bind(engine::ClassBinder<CutsceneUI>& b) {
  b.Base<UIBaseState>().Field("_resetButton", &CutsceneUI::_resetButton);
}

void GameplayTunnelPanel::Bind(engine::ClassBinder<GameplayTunnelPanel>& b) {
  b.Base<UIBaseState>()
      .Field("JumpButton", &GameplayTunnelPanel::JumpButton)
      .Field("GliderHealthBar", &GameplayTunnelPanel::GliderHealthBar)
      .Field("GliderHealthSlider", &GameplayTunnelPanel::GliderHealthSlider)
      .Field("DamageImage", &GameplayTunnelPanel::DamageImage);
}

}  // namespace game
