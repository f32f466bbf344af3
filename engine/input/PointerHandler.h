#pragma once
// Implemented by components that take pointer events (widgets, on-screen controls, event
// triggers). The pointer driver sends an event to the nearest object, from the pointed one up
// through its parents, that has a live component handling that event type.
#include "engine/input/PointerEventData.h"

namespace engine {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPointer(PointerEventType type) const = 0;
  virtual void OnPointerEvent(PointerEventType type, const PointerEventData& data) = 0;
};

}  // namespace engine
