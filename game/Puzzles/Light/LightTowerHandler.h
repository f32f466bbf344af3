#pragma once
// LightTowerHandler: the tower on its block buttons. When every button holds its block the tower
// shot runs once: 2 s later the camera, at 3 s the handles come alive and the light rises, at 10 s
// the controls come back.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/BlockButtonTrigger.h"

namespace game {

class LightTowerHandler : public engine::Script {
 public:
  std::vector<engine::Ref<BlockButtonTrigger>> blockbuttonTrigger;
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::GameObject> IndicatorObject;
  std::vector<engine::Ref<engine::GameObject>> Handles;
  engine::Ref<engine::GameObject> towerLight;
  bool canUseAsInteraction = false;
  engine::Ref<engine::GameObject> laserBeam;
  bool temp = false;

  void CheckTowerLightEnable();
  void EnableTowerLight();

  static void Bind(engine::ClassBinder<LightTowerHandler>& b);

 private:
  engine::Routine TowerShot();
};

}  // namespace game
