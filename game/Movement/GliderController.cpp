/*
 * Eases the object's local x and y towards targets scaled from the input axes each frame and
 * leaves its z alone.
 */
#include "game/Movement/GliderController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

void GliderController::Update() {
  targetX = engine::Input::GetAxis("Horizontal") * moveRange;
  targetY = engine::Input::GetAxis("Vertical") * moveRange;
  // This is the share of the remaining distance covered in one frame: 0.02 s at speed 5 gives 0.1.
  // The clamp matters on a long frame, where 0.3 s would give 1.5 and overshoot the target.
  const float f = engine::Mathf::Clamp01(engine::Time::deltaTime() * moveSpeed);
  engine::Vector3 p = transform()->localPosition();
  p.x = engine::Mathf::Lerp(p.x, targetX, f);
  p.y = engine::Mathf::Lerp(p.y, targetY, f);
  transform()->SetLocalPosition(p);
}

void GliderController::Bind(engine::ClassBinder<GliderController>& b) {
  b.Field("moveRange", &GliderController::moveRange)
      .Field("moveSpeed", &GliderController::moveSpeed)
      .Field("targetX", &GliderController::targetX)
      .Field("targetY", &GliderController::targetY);
}

}  // namespace game
