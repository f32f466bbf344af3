#pragma once
// The panels the gameplay screen switches between. Each holds the fields the state machine
// touches; what a panel does on its own (its buttons, its switch-on and switch-off work) comes
// with that panel's own behaviour.
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

// Player 1's ability controls (jump, hammer smash, water freeze).
class Player1UI : public UIBaseState {
 public:
  engine::Ref<engine::GameObject> HammerButton;
  static void Bind(engine::ClassBinder<Player1UI>& b) {
    b.Base<UIBaseState>().Field("HammerButton", &Player1UI::HammerButton);
  }
};

// Player 2's ability controls (the big jump).
class Player2UI : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<Player2UI>& b) { b.Base<UIBaseState>(); }
};

class PausePanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<PausePanel>& b) { b.Base<UIBaseState>(); }
};

class LevelCompletePanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<LevelCompletePanel>& b) { b.Base<UIBaseState>(); }
};

class LevelFailPanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<LevelFailPanel>& b) { b.Base<UIBaseState>(); }
};

class SettingsPanel : public UIBaseState {
 public:
  // Applies the saved settings again; so far the graphics level only (0, 1, 2: quality 1, 2, 3).
  void SetSettingsData() {
    if (JsonHandler* record = JsonHandler::instance.Get())
      engine::QualitySettings::SetQualityLevel(record->_gameData.graphics + 1);
  }
  static void Bind(engine::ClassBinder<SettingsPanel>& b) {
    b.Base<UIBaseState>().Method("SetSettingsData", &SettingsPanel::SetSettingsData);
  }
};

// The hint book; its two pages close with their outro animations.
class HintSystemUI : public UIBaseState {
 public:
  engine::Ref<engine::UiAnimation> LeftPage;
  engine::Ref<engine::UiAnimation> RightPage;
  static void Bind(engine::ClassBinder<HintSystemUI>& b) {
    b.Base<UIBaseState>().Field("LeftPage", &HintSystemUI::LeftPage).Field("RightPage", &HintSystemUI::RightPage);
  }
};

// The control pad of the sign and ring puzzles.
class SignMatchUIPanel : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<SignMatchUIPanel>& b) { b.Base<UIBaseState>(); }
};

// The loading panel; switching it on starts the load of AppEventManager's ScenetoLoad.
class Splash : public UIBaseState {
 public:
  static void Bind(engine::ClassBinder<Splash>& b) { b.Base<UIBaseState>(); }
};

}  // namespace game
