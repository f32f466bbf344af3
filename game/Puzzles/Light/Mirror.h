#pragma once
// Mirror: one lens of the lens sorting puzzle: the lens, the Euler component it turns, an optional
// shadow turned with it, its selection belt and its solved angle.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"

namespace game {

struct Mirror {
  engine::Ref<engine::Transform> mirrorTransform;
  RotationAxis rotationAxis = RotationAxis::Z;
  engine::Ref<engine::Transform> shadowTransform;
  RotationAxis shadowRotationAxis = RotationAxis::Z;
  engine::Ref<engine::GameObject> Belt;
  int correctRotation = 0;
  bool hasRandomRotateOnStart = true;

  static void Bind(engine::ClassBinder<Mirror>& b) {
    b.Field("mirrorTransform", &Mirror::mirrorTransform)
        .Field("rotationAxis", &Mirror::rotationAxis)
        .Field("shadowTransform", &Mirror::shadowTransform)
        .Field("shadowRotationAxis", &Mirror::shadowRotationAxis)
        .Field("Belt", &Mirror::Belt)
        .Field("correctRotation", &Mirror::correctRotation)
        .Field("hasRandomRotateOnStart", &Mirror::hasRandomRotateOnStart);
  }
};

}  // namespace game
