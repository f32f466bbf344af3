#pragma once
// The base of every screen panel: a four-valued show state, an optional entry or exit animation
// with a completion callback, objects switched on and off with the panel, and an event raised when
// the panel's own object is switched on or off. A panel is visible exactly when its object is on.
//
// Show and Hide return at once; with an animation (a UI animation component first, else the
// animator's "Show"/"Hide" states) the completion comes later. OnShowCompleted runs on every road
// of Show; OnHideCompleted only when the hide was animated. A routine waiting for the animator
// belongs to the panel's object, so switching the object off by other means drops the completion.
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"

namespace game {

enum class ShowState { Hide = 0, ShowAnimation = 1, Show = 2, HideAnimation = 3 };

class UIBaseState : public engine::Script {
 public:
  using Callback = std::function<void()>;

  engine::Event<engine::Object*, bool> ShowStateChanged;
  static int SHOW_HASH;
  static int HIDE_HASH;
  engine::Ref<engine::Animator> anim;
  std::vector<engine::Ref<engine::GameObject>> dependObjects;
  ShowState currentShowState = ShowState::Hide;

  bool Showing() const;
  void SetShowing(bool value);
  ShowState CurrentShowState() const { return currentShowState; }
  void SetCurrentShowState(ShowState value);

  virtual void Show(bool animate, Callback completed = {});
  virtual void OnShowCompleted() {}
  void OnEnable() override;   // switch-on handler
  void OnDisable() override;  // switch-off handler
  virtual void Hide(bool animate, Callback completed = {});
  virtual void OnHideCompleted() {}
  virtual void UpdateState() {}

  void Exit() { Hide(true, {}); }
  engine::Routine WaitForAnimation(int animationHash, Callback onComplete);

  static void Bind(engine::ClassBinder<UIBaseState>& b);

 private:
  void FinishShow(const Callback& completed);
  void FinishHide(const Callback& completed, bool animated);
};

// Panels with no behaviour of their own, held and shown by the state machines.
class CutsceneUI : public UIBaseState {
 public:
  engine::Ref<engine::Button> _resetButton;  // puzzles bind their reset to it
  static void Bind(engine::ClassBinder<CutsceneUI>& b);
};

class GameplayTunnelPanel : public UIBaseState {
 public:
  engine::Ref<engine::GameObject> JumpButton;
  engine::Ref<engine::GameObject> GliderHealthBar;
  engine::Ref<engine::GameObject> GliderHealthSlider;
  engine::Ref<engine::GameObject> DamageImage;
  static void Bind(engine::ClassBinder<GameplayTunnelPanel>& b);
};

class WastedCutsceneUiPanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<WastedCutsceneUiPanel>& b) { b.Base<UIBaseState>(); }
};

class InventoryUI : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<InventoryUI>& b) { b.Base<UIBaseState>(); }
};

class TunnelUI : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<TunnelUI>& b) { b.Base<UIBaseState>(); }
};

}  // namespace game
