#pragma once
// One outfit variant of a category. Its position in the category's list is its identity in the
// unlock store and the variant buttons; its `ID` is what the worn-variant key saves.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"
#include "engine/scene/DataAsset.h"
#include "game/Customization/ConflictingMeshMaterials.h"
#include "game/Customization/VariantType.h"

namespace game {

class VariantSO : public engine::DataAsset {
 public:
  int ID = 0;
  std::string Name;
  std::string Description;
  std::string Icon;
  VariantType type = VariantType::Free;
  std::string mesh;
  std::vector<engine::Ref<engine::Material>> materials;
  std::vector<engine::Ref<engine::Material>> MaterialsToHide;
  std::vector<engine::Ref<engine::Material>> MaterialsToUnhide;
  std::vector<ConflictingMeshMaterials> conflictingMeshes;
  int CH = 0;
  int Lvl = 0;
  // Authoring only: the unlock state always comes from the store.
  bool isUnlocked = false;
  int Localization_ID_Name = 0;
  int Localization_ID_Description = 0;

  static void Bind(engine::ClassBinder<VariantSO>& b) {
    b.Field("ID", &VariantSO::ID)
        .Field("Name", &VariantSO::Name)
        .Field("Description", &VariantSO::Description)
        .Field("Icon", &VariantSO::Icon)
        .Field("type", &VariantSO::type)
        .Field("mesh", &VariantSO::mesh)
        .Field("materials", &VariantSO::materials)
        .Field("MaterialsToHide", &VariantSO::MaterialsToHide)
        .Field("MaterialsToUnhide", &VariantSO::MaterialsToUnhide)
        .Field("conflictingMeshes", &VariantSO::conflictingMeshes)
        .Field("CH", &VariantSO::CH)
        .Field("Lvl", &VariantSO::Lvl)
        .Field("isUnlocked", &VariantSO::isUnlocked)
        .Field("Localization_ID_Name", &VariantSO::Localization_ID_Name)
        .Field("Localization_ID_Description", &VariantSO::Localization_ID_Description);
  }
};

}  // namespace game
