#pragma once
// LightTowerHandler: a light tower standing on block buttons. So far it holds what the block
// buttons need of it: every button matched raises the tower light once, in a shot that gives the
// controls back at its end. The turning handles and the beam come with the light towers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"

namespace game {

class BlockButtonTrigger;

class LightTowerHandler : public engine::Script {
 public:
  std::vector<engine::Ref<BlockButtonTrigger>> blockbuttonTrigger;
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::GameObject> IndicatorObject;
  engine::Ref<engine::TweenClip> towerLight;
  bool temp = false;

  void CheckTowerLightEnable();
  void EnableTowerLight();
  engine::Routine TowerShot();

  static void Bind(engine::ClassBinder<LightTowerHandler>& b);
};

}  // namespace game
