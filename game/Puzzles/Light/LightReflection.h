#pragma once
// LightReflection: the laser emitter. Every frame it traces its beam from its forward axis and
// acts on what each segment touches, by the hit collider's tag: "LevelLock" starts the lock mark's
// finale once and freezes the drawn beam for good, "Mirror" starts a statue plate, "Box" completes
// a task step, "Player" and "Enviorment" stop the beam; anything else reflects it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RayHit.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/LineRenderer.h"

namespace game {

class LightReflection : public engine::Script {
 public:
  int reflections = 0;
  float maxLength = 0.f;
  int ignoreMask = 0;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ray ray;
  engine::RayHit hit;
  bool isHitOnMark = false;

  void Start() override;
  void Update() override;
  // One trace of the beam (what Update runs each frame).
  void Trace();

  static void Bind(engine::ClassBinder<LightReflection>& b);

 private:
  bool OnHit(engine::GameObject* struck);
};

}  // namespace game
