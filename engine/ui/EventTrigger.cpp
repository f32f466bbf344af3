/*
 * Delivers a pointer event to the entries whose type matches it, in list order. Code adds
 * listeners through Add, while bound entries arrive through the triggers field.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Entry::Bind(ClassBinder<Entry>& b) {
  b.Field("eventID", &Entry::eventID, FieldOptions{EnumAs::Name});
  b.Field("callback", &Entry::callback);
}

void EventTrigger::Add(PointerEventType type, std::function<void(const PointerEventData&)> listener) {
  Entry e;
  e.eventID = type;
  e.callback.AddListener(std::move(listener));
  triggers.push_back(std::move(e));
}

// An entry appended by a callback is first heard at the next event, because this loop walks the
// copy.
void EventTrigger::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  // A copy: callbacks may empty or append to the list.
  std::vector<Entry> entries = triggers;
  for (const Entry& e : entries)
    if (e.eventID == type) e.callback.Invoke(data);
}

void EventTrigger::Bind(ClassBinder<EventTrigger>& b) { b.Field("triggers", &EventTrigger::triggers); }

}  // namespace engine
