#pragma once
// The level-failed panel: revive by rewarded ad (while at least one character lives), restart
// and home. The funnel's level_fail is sent from the component's start, so once per scene life.
//
// A revive after a glider crash belongs to the ride: the scene's glider controller resumes it.
// When the flag says glider but the scene holds no glider controller (a crash left over from a
// scene that was restarted or left), the flag is cleared and the character revive runs instead,
// so the player is never left on the panel with nobody revived.
#include <string>

#include "engine/core/GameObject.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class LevelFailPanel : public UIBaseState {
 public:
  static constexpr float kReviveRecheckSeconds = 1.5f;

  engine::Ref<engine::GameObject> _reviveButton;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void WatchAdOnReviveButton();
  void OnReviveButtonClicked();
  void OnRestartButtonClicked();
  void OnHomeButtonClicked();
  void CheckBothPlayerDied();
  void PlaySound(const std::string& str);

  static void Bind(engine::ClassBinder<LevelFailPanel>& b);

 private:
  void ReviveCharacter();
};

}  // namespace game
