#pragma once
// One finger on the screen as game code reads it for a frame.
#include "engine/core/MathTypes.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };

struct Touch {
  int fingerId = -1;
  Vector2 position{0.f, 0.f};
  Vector2 deltaPosition{0.f, 0.f};  // movement since the last frame, screen pixels
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
