#pragma once
// A data asset listing objects; kept for scenes that carry it, read by nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace game {

class ObjectVisibilityConfig : public engine::DataAsset {
 public:
  std::vector<engine::Ref<engine::GameObject>> unnecessaryObjects;

  static void Bind(engine::ClassBinder<ObjectVisibilityConfig>& b) {
    b.Field("unnecessaryObjects", &ObjectVisibilityConfig::unnecessaryObjects);
  }
};

}  // namespace game
