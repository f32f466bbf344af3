#pragma once
// A garment that must partly disappear while a variant is worn: every renderer of the model that
// shows `mesh` gets its slots of `materialsToHide` made transparent.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"

namespace game {

struct ConflictingMeshMaterials {
  std::string mesh;
  std::vector<engine::Ref<engine::Material>> materialsToHide;
  std::vector<engine::Ref<engine::Material>> materialsToUnhide;

  static void Bind(engine::ClassBinder<ConflictingMeshMaterials>& b) {
    b.Field("mesh", &ConflictingMeshMaterials::mesh)
        .Field("materialsToHide", &ConflictingMeshMaterials::materialsToHide)
        .Field("materialsToUnhide", &ConflictingMeshMaterials::materialsToUnhide);
  }
};

}  // namespace game
