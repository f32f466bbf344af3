/*
 * Shows the title screen in two steps through one coroutine, started each time the panel is
 * enabled: the shared menu camera first, the tap-to-play button after the wait.
 */
#include "game/MainMenu/MainMenuPanel.h"

#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/MainMenuStateManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"

namespace game {

void MainMenuPanel::OnEnable() {
  UIBaseState::OnEnable();
  StartCoroutine(OnEnableSeasonSelectionParent(1.f, true));
  FirebaseFunnel::Ui_Interaction("Screen_MainMenu");
}

engine::Routine MainMenuPanel::OnEnableSeasonSelectionParent(float _duration, bool _canEnable) {
  if (MainMenuStateManager* menu = MainMenuStateManager::instance.Get())
    UiLook::SetActive(menu->MainMenuVirtualCamera, _canEnable);
  // The button keeps its present state during the wait. Passing false would switch both off in the
  // same order.
  co_await engine::WaitForSeconds(_duration);
  UiLook::SetActive(_tapToPlayButton, _canEnable);
}

void MainMenuPanel::Bind(engine::ClassBinder<MainMenuPanel>& b) {
  b.Base<UIBaseState>().Field("_tapToPlayButton", &MainMenuPanel::_tapToPlayButton);
}

}  // namespace game
