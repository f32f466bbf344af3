#pragma once
// DirectionPoint: four directions, each a flag with its point. In a cell the flags say which
// neighbours exist and the points where they are; in a push trigger only the flags count.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

struct DirectionPoint {
  bool Forward = false;
  engine::Ref<engine::Transform> ForwardPoint;
  bool Backward = false;
  engine::Ref<engine::Transform> BackwardPoint;
  bool Right = false;
  engine::Ref<engine::Transform> RightPoint;
  bool Left = false;
  engine::Ref<engine::Transform> LeftPoint;

  static void Bind(engine::ClassBinder<DirectionPoint>& b) {
    using D = DirectionPoint;
    b.Field("Forward", &D::Forward)
        .Field("ForwardPoint", &D::ForwardPoint)
        .Field("Backward", &D::Backward)
        .Field("BackwardPoint", &D::BackwardPoint)
        .Field("Right", &D::Right)
        .Field("RightPoint", &D::RightPoint)
        .Field("Left", &D::Left)
        .Field("LeftPoint", &D::LeftPoint);
  }
};

}  // namespace game
