#pragma once
// What a pointer event tells its receiver: where the pointer is, where it went down, how far it
// moved since the last event, and which button.
#include "engine/core/MathTypes.h"

namespace engine {

enum class PointerEventType {
  PointerDown = 0,
  PointerUp = 1,
  PointerClick = 2,
  PointerEnter = 3,
  PointerExit = 4,
  Drag = 5,
  BeginDrag = 6,
  EndDrag = 7,
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vector2 position{0.f, 0.f};
  Vector2 pressPosition{0.f, 0.f};
  Vector2 delta{0.f, 0.f};
  bool dragging = false;
};

}  // namespace engine
