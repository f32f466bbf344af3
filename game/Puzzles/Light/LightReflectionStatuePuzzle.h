#pragma once
// LightReflectionStatuePuzzle: the receiver room's beam. Every hit reflects (nothing stops it);
// each receiver stone it touches is marked once per trace and its container re-checked, and the
// receivers it touched last trace but not this one are cleared and their containers re-checked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RayHit.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/LineRenderer.h"
#include "game/Puzzles/Light/LightReciver.h"

namespace game {

class LightReflectionStatuePuzzle : public engine::Script {
 public:
  int reflections = 0;
  float maxLength = 0.f;
  int ignoreMask = 0;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ray ray;
  engine::RayHit hit;
  std::vector<engine::Vector3> reflectionPoints;
  std::vector<engine::Ref<LightReciver>> previouslyHitReceivers;

  void Start() override;
  void Update() override;
  void Trace();

  static void Bind(engine::ClassBinder<LightReflectionStatuePuzzle>& b);

 private:
  std::vector<engine::Ref<LightReciver>> touched_;
};

}  // namespace game
