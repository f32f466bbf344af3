#pragma once
// TriggerCheck: a volume that holds the follow camera still while a character is inside, and
// marks which character it is by the character's object name.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class TriggerCheck : public engine::Script {
 public:
  static constexpr const char* kMaleName = "Male Player";
  static constexpr const char* kFemaleName = "Female Player";

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<TriggerCheck>&) {}

 private:
  void Mark(engine::Collider* other, bool inside);
};

}  // namespace game
