#pragma once
// The appearance of one dressable character model: its categories (shared data assets), the
// renderer each category draws on, and the variant worn in each.
//
// Applying a variant puts its mesh and materials on the category's renderer, hides or shows slots
// of the body, and hides what other garments would show through it (conflicting meshes). Before
// the conflicts are applied again, every worn garment gets back the materials recorded when it
// was put on, so a conflict ends as soon as the variant that caused it is replaced.
//
// The worn variant of each category is saved per gender ("CharacterCustomization_<gender>_
// <category>" = its `ID`), only when it is unlocked: a locked variant can be previewed, never
// worn. A model claims the shared categories by binding their `targetRenderer`; a model whose
// categories another model bound since must bind them again (RefreshState).
//
// Materials are compared and set through the renderers' shared slots: own copies never match.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Customization/CategorySO.h"
#include "game/Customization/VariantSO.h"

namespace game {

class CharacterCustomizationNew : public engine::Script {
 public:
  using Materials = std::vector<engine::Ref<engine::Material>>;

  std::string characterGender = "Male";
  engine::Ref<engine::SkinnedMeshRenderer> bodyRenderer;
  Materials originalBodyMaterials;
  engine::Ref<engine::Material> TranparentMaterial;
  engine::Ref<engine::SkinnedMeshRenderer> shirtRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> pantRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> shoesRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> glovesRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> necklacesRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> faceMasksRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> headCrownsRenderer;
  std::vector<engine::Ref<CategorySO>> categories;
  std::map<std::string, int> categoryIndices;
  // In order of first application.
  std::vector<std::pair<std::string, engine::Ref<VariantSO>>> activeCategoryVariants;
  std::vector<std::pair<engine::Ref<engine::SkinnedMeshRenderer>, Materials>> originalMaterialsMap;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> allRenderers;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void LoadAndApplyAllCategories();
  void RefreshState();
  void LoadItems() { RefreshState(); }
  void SelectItem(const std::string& categoryName, int itemIndex);
  void NextItem(const std::string& categoryName);
  void UpdateItemDescription(CategorySO* category, int index);
  void SaveSelectedVariantID(const std::string& categoryName, int variantID);
  int LoadSelectedVariantID(const std::string& categoryName) const;

  void ApplyVariant(CategorySO* category, int index);
  void ApplyToRenderer(engine::SkinnedMeshRenderer* renderer, VariantSO* variant);
  void ResolveAllConflicts(VariantSO* newVariant);
  void RestoreVariantMaterials(VariantSO* variant);
  void ApplyConflictBetweenVariants(VariantSO* source, VariantSO* target);
  void ApplyConflictingMeshes(VariantSO* variant);

  CategorySO* FindCategory(const std::string& categoryName) const;
  std::string GetPrefsKey(const std::string& categoryName) const;
  // The variant applied in a category; none before one was.
  VariantSO* ActiveVariant(const std::string& categoryName) const;

  static void Bind(engine::ClassBinder<CharacterCustomizationNew>& b);

 private:
  void RebuildRenderers();
  void BindCategories();
  engine::SkinnedMeshRenderer* RendererFor(const std::string& categoryName) const;
  Materials* RecordOf(const engine::SkinnedMeshRenderer* renderer);
};

}  // namespace game
