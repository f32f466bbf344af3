#pragma once
// RollerSelector: a volume on the selector's path; the selector's handle entering it makes its
// roller the active one.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GravePuzzleHandler;

class RollerSelector : public engine::Script {
 public:
  engine::Ref<game::GravePuzzleHandler> GravePuzzleHandler;
  int RollerIndex = 0;

  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<RollerSelector>& b);
};

}  // namespace game
