#pragma once
// CounterDeductor: the grave's reading point. Each marker of the active roller passing it clicks
// and is read.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GravePuzzleHandler;

class CounterDeductor : public engine::Script {
 public:
  engine::Ref<game::GravePuzzleHandler> GravePuzzleHandler;

  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<CounterDeductor>& b);
};

}  // namespace game
