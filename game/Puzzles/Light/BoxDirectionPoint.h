#pragma once
// BoxDirectionPoint: a grid cell. A box entering it learns the cell's neighbours; a box leaving
// clears them. `isAreaFree` reads the other way round: it is set while a box stays in the cell
// (refreshed each physics step) and cleared when one leaves.
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/DirectionPoint.h"

namespace game {

class LightEmissionBoxHandler;

class BoxDirectionPoint : public engine::Script {
 public:
  bool isAreaFree = false;
  DirectionPoint direction;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void UpdateDirection(LightEmissionBoxHandler* boxHandler, bool setValue);

  static void Bind(engine::ClassBinder<BoxDirectionPoint>& b);
};

}  // namespace game
