#pragma once
// Player 1's control panel: jump, the hammer smash and the water-freeze gauge.
//
// Every timed step (hammer cooldown, freeze, drain, freeze cooldown) runs on the hub, so a
// character switch that hides this panel leaves them running. The hammer cooldown counts real
// time; the 2.4 s swing and the freeze phases count scaled time and stand still in a pause.
// The gauge: freezing fills it towards 1 over what is left of `_enableTime`; a press while
// freezing (or a full gauge) thaws and drains it back at the same rate; a press while draining
// freezes again from where it stands; only a drain that reaches 0 starts the freeze cooldown.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class Player1UI : public UIBaseState {
 public:
  static constexpr float kHammerActionSeconds = 2.4f;

  engine::Ref<engine::GameObject> HammerButton;
  engine::Ref<engine::Image> HammerCooldownFiller;
  float hammerCooldownDuration = 5.f;
  bool isCooldown = false;
  std::string HammerSmash = "HammerDraw";

  engine::Ref<engine::Button> _freezButton;
  engine::Ref<engine::GameObject> _freezingEffect;
  engine::Ref<engine::GameObject> _freezButton_bg;
  engine::Ref<engine::GameObject> _freezButtonAvatar_bg;
  engine::Ref<engine::Image> _filler;
  engine::Ref<engine::Image> _filler_avatar;
  float _enableTime = 5.f;
  float _cooldownTime = 0.f;
  engine::Coroutine freezeCoroutine;
  bool isFreezing = false;
  bool isUnfreezing = false;
  bool isOnCooldown = false;
  float currentFill = 0.f;

  void Start() override;

  void OnJumpButtonClick();
  void OnHammerButtonClick();
  void OnClickFreezeBtn();
  void OnCompleteHammerAction();
  void enablePlayerInputs(bool isEnable);

  engine::Routine HammerCooldownRoutine();
  engine::Routine FreezeRoutine();
  engine::Routine StartUnfreezeRoutine();
  engine::Routine FreezeCooldown();

  static void Bind(engine::ClassBinder<Player1UI>& b);

 private:
  engine::Button* HammerButtonWidget() const;
  void SetHammerInteractable(bool on);
  void SetFreezeObjects(bool on);
  void KillGaugeTweens();
  float GaugeMean() const;
  void TweenGauges(float to, float seconds);
  bool CloseOnBoarding(bool smash);

  int drainGeneration_ = 0;
  engine::Tween fillTween_;
  engine::Tween avatarFillTween_;
};

}  // namespace game
