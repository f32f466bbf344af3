#pragma once
// The rotation mode and limits of a pushed or followed object. `CurrentRotation` is the running
// total that every turn adds to; it is never reset during a level.
#include "engine/reflect/ClassBinder.h"

namespace game {

struct TransformRotationSettings {
  bool IsSmoothRotationClamp = false;
  float RotationDuration = 3.f;  // seconds of one step
  float RotationAngle = 90.f;    // degrees of one step
  float Rotationdelay = 1.f;     // rest after a step
  bool RotationWithAngle = false;  // steps instead of continuous turning
  bool IsRotationLimited = false;
  float MaxRotationAngle = 180.f;
  float MinRotationAngle = 180.f;  // the same default as the maximum, as the levels were built with
  float CurrentRotation = 0.f;

  static void Bind(engine::ClassBinder<TransformRotationSettings>& b);
};

}  // namespace game
