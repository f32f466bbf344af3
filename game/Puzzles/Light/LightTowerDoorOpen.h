#pragma once
// LightTowerDoorOpen: the door sensor. A layer-25 light staying inside for `requiredStayTime`
// (summed over physics steps; any exit starts it again from 0) opens the door once: every handle
// hold ends, the tower turns away and the door sequence opens the exit.
#include <string>
#include <vector>

#include "engine/anim/TimelineDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/LightTowerHandler.h"
#include "game/Puzzles/Light/TowerLightController.h"

namespace game {

class LightTowerDoorOpen : public engine::Script {
 public:
  static constexpr int kLightLayer = 25;

  float requiredStayTime = 5.f;
  float stayTimer = 0.f;
  bool isObjectInTrigger = false;
  std::vector<engine::Ref<TowerLightController>> towerLightControllers;
  engine::Ref<engine::Transform> lightTower;
  engine::Ref<engine::TimelineDirector> cutsene;
  engine::Ref<engine::BoxCollider> _boxCollider;
  engine::Ref<LightTowerHandler> _handler;
  engine::Ref<engine::GameObject> _Gem;
  std::string _doorManagerID;
  engine::Ref<engine::GameObject> DoorManager;

  void Start() override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void DoorOpen();

  static void Bind(engine::ClassBinder<LightTowerDoorOpen>& b);

 private:
  engine::Routine DoorSequence();
};

}  // namespace game
