#pragma once
// MoveObject: while switched on, moves its object back and forth without end: `Distance` up, or
// `Distance` along x with y and z held, `Duration` seconds each way at an even pace.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/Tween.h"

namespace game {

class MoveObject : public engine::Script {
 public:
  float Duration = 2.f;
  bool IsVerticle = false;
  float Distance = 0.f;
  engine::Tween tweenAnim;

  void OnEnable() override { MoveInRange(); }
  void OnDisable() override;
  void MoveInRange();

  static void Bind(engine::ClassBinder<MoveObject>& b);
};

}  // namespace game
