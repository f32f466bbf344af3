/*
 * Reparenting happens on enter only: with no exit callback here, an object stays under
 * _childTransform after leaving the volume until something else moves it.
 */
#include "game/Puzzles/Light/ChildDetectionTriggerHandler.h"

#include "engine/physics/Collider.h"

namespace game {

void ChildDetectionTriggerHandler::OnTriggerEnter(engine::Collider* other) {
  if (other && other->CompareTag(_tagName)) other->transform()->SetParent(_childTransform.Get(), true);
}

void ChildDetectionTriggerHandler::Bind(engine::ClassBinder<ChildDetectionTriggerHandler>& b) {
  b.Field("_childTransform", &ChildDetectionTriggerHandler::_childTransform)
      .Field("_tagName", &ChildDetectionTriggerHandler::_tagName, {.names = engine::ContentName::Tag});
}

}  // namespace game
