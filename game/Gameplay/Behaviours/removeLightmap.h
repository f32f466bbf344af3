#pragma once
// removeLightmap: on its first frame draws its mesh without baked lighting.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class removeLightmap : public engine::Script {
 public:
  void Start() override;

  static void Bind(engine::ClassBinder<removeLightmap>&) {}
};

}  // namespace game
