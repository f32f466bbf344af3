#pragma once
// SpearHandler: a group of spears of the memory bridge, fired and reset together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class SpearHandler : public engine::Script {
 public:
  std::vector<engine::Ref<engine::GameObject>> _spears;

  void LaunchAll();
  void ResetAll();

  static void Bind(engine::ClassBinder<SpearHandler>& b);
};

}  // namespace game
