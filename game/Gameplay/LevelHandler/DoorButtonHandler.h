#pragma once
// DoorButtonHandler: one pressure plate of a level's exit door. The level's counters live on its
// LevelHandler: the first press only shakes the door (and marks the door as tried); once tried,
// the press that brings the pressed plates up to the limit opens the door and the exit, and ends
// the tutorial's exit step. Before the door is open, stepping off a plate lowers the count again.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/WaypointPath.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Tutorial/TutorialEnums.h"

namespace game {

class DoorButtonHandler : public engine::Script, public ITriggerable {
 public:
  TriggerAction inputAction = TriggerAction::AutoAction;
  PlayerPerformTriggerAction playerSelection = PlayerPerformTriggerAction::Both;
  std::vector<engine::Ref<engine::Renderer>> rendererObject;
  engine::Ref<engine::GameObject> particleObject;
  engine::Color newEmissionColor{1, 0, 0, 1};
  engine::Color defaultEmissionColor{1, 0, 0, 1};
  float emissionIntensity = 1.f;
  engine::Ref<engine::WaypointPath> PathManager;
  engine::Ref<engine::GameObject> cameraRendererDoorPosition;
  engine::Ref<engine::TweenClip> doorObject;
  engine::Ref<engine::Transform> LeftDoorObject;
  engine::Ref<engine::Transform> RightDoorObject;
  engine::Ref<engine::Animator> _animator;
  std::string _animatorPlay = "play";
  std::string _animatorStop = "stop";
  bool _isTrigger = false;
  engine::Ref<engine::GameObject> _triggerObject;
  GhostLevelButtonsGroup _group = GhostLevelButtonsGroup::None;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return playerSelection; }
  TriggerAction Action() override { return inputAction; }
  void PerformAction(engine::GameObject* character) override;
  void PerformActionOnExit(engine::GameObject* character) override;
  // While the tutorial is pending, the exit-plate ghosts of this plate's group follow the character.
  void CheckGhostCharacter(engine::GameObject* character, bool isTrigger);

  static void Bind(engine::ClassBinder<DoorButtonHandler>& b);

 private:
  void Light(const engine::Color& color, const char* rendererTrigger);
};

}  // namespace game
