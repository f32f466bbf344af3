#pragma once
// Pointer event lists per event type (down, up, click, enter, exit, drag, begin and end drag).
// Each entry is a scene-bound list plus code listeners, called with the event data. The entry list
// is public so code can empty it and append entries; a trigger catches every pointer event that
// reaches its object, entry or not.
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace engine {

class EventTrigger : public Behaviour, public PointerHandler {
 public:
  struct Entry {
    PointerEventType eventID = PointerEventType::PointerClick;
    SceneEvent<const PointerEventData&> callback;
    static void Bind(ClassBinder<Entry>& b);
  };

  std::vector<Entry> triggers;

  // Appends an entry of that type calling `listener`.
  void Add(PointerEventType type, std::function<void(const PointerEventData&)> listener);

  bool HandlesPointer(PointerEventType) const override { return true; }
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  static void Bind(ClassBinder<EventTrigger>& b);
};

}  // namespace engine
