#pragma once
// LevelsRegistry: a list of the scene's levels under one static instance. The first registry to
// wake is the instance; a later one removes its own object. Nothing reads the list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class LevelHandler;

class LevelsRegistry : public engine::Script {
 public:
  static engine::Ref<LevelsRegistry> Instance;

  std::vector<engine::Ref<LevelHandler>> levels;

  void Awake() override;

  static void Bind(engine::ClassBinder<LevelsRegistry>& b);
};

}  // namespace game
