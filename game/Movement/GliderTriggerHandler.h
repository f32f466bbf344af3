#pragma once
// GliderTriggerHandler: boarding the glider. Each character that sets it off is swapped for a
// walking double that strolls to the glider, then for its seated copy there; control passes to
// the other character. The first boarding leaves the character switch button non-interactable
// for the rest of the ride. After the second boarding the screen turns to the ride's HUD, the
// ride camera takes over and the glider starts.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Triggers/ITriggerable.h"

namespace game {

class DollyCartWingController;

class GliderTriggerHandler : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::None;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::None;
  engine::Ref<engine::VirtualCamera> ClimbCam;
  engine::Ref<engine::GameObject> Femalewalking;
  engine::Ref<engine::GameObject> Malewalking;
  engine::Ref<DollyCartWingController> glider;
  int playersCompleted = 0;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}

  engine::Routine Boarding(engine::Ref<engine::GameObject> player);
  engine::Routine FinalCameraTransition();

  static void Bind(engine::ClassBinder<GliderTriggerHandler>& b);

 private:
  void SetClimbCam(bool on);
};

}  // namespace game
