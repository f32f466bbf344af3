#pragma once
// The pause panel. The gameplay screen stops the clock when it opens it; the panel asks for the
// pause interstitial as it switches on (before the pause button asks for its load), and each of
// its buttons leaves with the water thawed.
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class PausePanel : public UIBaseState {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnSettingButtonClick();
  void OnSettingHelpButtonClick();
  void OnRestartButtonClicked();
  void OnExitButtonClicked();
  void ClosePausePanel();
  void PlaySound(const std::string& str);

  static void Bind(engine::ClassBinder<PausePanel>& b);

 private:
  void OpenSettingsTab(int tab);
};

}  // namespace game
