#pragma once
// SmashTriggerHandler: crystals player 1 smashes with the hammer. While she stands in the volume
// its handler rides on the hammer button beside the button's own (which plays the swing); a press
// turns her to the crystals and, 1.5 s later, replaces them by their shatter effects. Leaving the
// volume takes the handler off again, so the button is as it was.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class SmashTriggerHandler : public PuzzleComponent {
 public:
  static constexpr float kShatterSeconds = 1.5f;
  static constexpr float kPopupSeconds = 3.f;

  engine::Ref<engine::GameObject> IndicatorObject;
  std::vector<engine::Ref<engine::GameObject>> ObjectsToDisable;
  std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;
  engine::Ref<engine::Button> actionButton;
  engine::Ref<engine::GameObject> currentPlayer;

  void OnEnable() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  void ShowUIButton();
  void HideUIButton();
  void OnActionButtonClicked();
  engine::Routine Shatter();
  engine::Routine ShowPopup();

  static void Bind(engine::ClassBinder<SmashTriggerHandler>& b);

 private:
  static engine::Button* HammerButton();
  std::optional<int> listener_;  // our handler's handle on `actionButton`
};

}  // namespace game
