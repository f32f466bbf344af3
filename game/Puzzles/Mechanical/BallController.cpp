/*
 * Shifts the ball along its local X and Y axes each frame; full stick at speed 5 and a 0.02 s
 * frame moves it 0.1.
 */
#include "game/Puzzles/Mechanical/BallController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

void BallController::Update() {
  float h = engine::Input::GetAxis("Horizontal"), v = engine::Input::GetAxis("Vertical");
  transform()->Translate(engine::Vector3(h, v, 0.f) * speed * engine::Time::deltaTime(), engine::Space::Self);
}

}  // namespace game
