#pragma once
// DirectionTransform: the neighbour cells of the cell a box stands in, one per direction (none
// where it has no neighbour that way).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

struct DirectionTransform {
  engine::Ref<engine::Transform> ForwardTransform;
  engine::Ref<engine::Transform> BackwardTransform;
  engine::Ref<engine::Transform> RightTransform;
  engine::Ref<engine::Transform> LeftTransform;

  static void Bind(engine::ClassBinder<DirectionTransform>& b) {
    using D = DirectionTransform;
    b.Field("ForwardTransform", &D::ForwardTransform)
        .Field("BackwardTransform", &D::BackwardTransform)
        .Field("RightTransform", &D::RightTransform)
        .Field("LeftTransform", &D::LeftTransform);
  }
};

}  // namespace game
