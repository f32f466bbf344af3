/*
 * Dresses one model: a category's chosen variant gives its mesh and materials to the category's
 * renderer, and then body parts and other garments it conflicts with are hidden or shown again. A
 * choice comes from the saved ID or from SelectItem and NextItem, and all of them end in
 * ApplyVariant. Hiding swaps a slot's material for TranparentMaterial, so the code relies on two
 * records of the unhidden look: originalBodyMaterials, taken once in Awake, and
 * originalMaterialsMap, refreshed when a renderer gets a variant. Renderers must be listed and
 * categories bound before anything is applied.
 */
#include "game/Customization/CharacterCustomizationNew.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/input/Input.h"
#include "game/Customization/CameraOrbit.h"
#include "game/Customization/CustomizationUIManager.h"
#include "game/Customization/ItemDescriptionManager.h"
#include "game/Customization/VariantSaveSystem.h"

namespace game {

namespace {
// A null material never matches, even if the list has an empty entry.
bool HasMaterial(const CharacterCustomizationNew::Materials& list, const engine::Material* m) {
  return m && std::any_of(list.begin(), list.end(), [m](const auto& r) { return r.Get() == m; });
}
}  // namespace

void CharacterCustomizationNew::Awake() {
  RebuildRenderers();
  BindCategories();
  // The body has to be recorded before the first variant is applied, because a slot already hidden
  // would be recorded as transparent and could not be found again.
  originalBodyMaterials.clear();
  if (bodyRenderer) originalBodyMaterials = bodyRenderer->sharedMaterials();
}

void CharacterCustomizationNew::OnEnable() { LoadAndApplyAllCategories(); }
void CharacterCustomizationNew::Start() { LoadAndApplyAllCategories(); }

void CharacterCustomizationNew::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::P)) RefreshState();
}

void CharacterCustomizationNew::RebuildRenderers() {
  // These are copies of the handles, so a renderer field changed later takes effect here only
  // after RefreshState. Entries may be empty; the loops over the list skip them.
  allRenderers = {bodyRenderer,      shirtRenderer,     pantRenderer,       shoesRenderer,
                  glovesRenderer,    necklacesRenderer, faceMasksRenderer,  headCrownsRenderer};
}

engine::SkinnedMeshRenderer* CharacterCustomizationNew::RendererFor(const std::string& categoryName) const {
  // The table holds member pointers, not renderers, so one static copy serves every model.
  static const std::pair<const char*, engine::Ref<engine::SkinnedMeshRenderer> CharacterCustomizationNew::*> table[] = {
      {"Shirts", &CharacterCustomizationNew::shirtRenderer},
      {"Pants", &CharacterCustomizationNew::pantRenderer},
      {"Shoes", &CharacterCustomizationNew::shoesRenderer},
      {"Gloves", &CharacterCustomizationNew::glovesRenderer},
      {"Necklaces", &CharacterCustomizationNew::necklacesRenderer},
      {"FaceMasks", &CharacterCustomizationNew::faceMasksRenderer},
      {"HeadCrowns", &CharacterCustomizationNew::headCrownsRenderer}};
  for (const auto& [name, field] : table)
    if (categoryName == name) return (this->*field).Get();
  return nullptr;
}

// Categories of other names keep whatever renderer they hold.
void CharacterCustomizationNew::BindCategories() {
  for (const auto& category : categories) {
    if (!category) continue;
    static const char* bound[] = {"Shirts", "Pants", "Shoes", "Gloves", "Necklaces", "FaceMasks", "HeadCrowns"};
    // The name is tested first because RendererFor gives null for unknown names, which would wipe
    // the renderer they hold. A known name whose field is empty does clear it.
    if (std::find(std::begin(bound), std::end(bound), category->categoryName) != std::end(bound))
      category->targetRenderer = RendererFor(category->categoryName);
  }
}

std::string CharacterCustomizationNew::GetPrefsKey(const std::string& categoryName) const {
  // Gender "Male" and category "Shirts" give "CharacterCustomization_Male_Shirts", so models of
  // the same gender share their choices.
  return "CharacterCustomization_" + characterGender + "_" + categoryName;
}

CategorySO* CharacterCustomizationNew::FindCategory(const std::string& categoryName) const {
  for (const auto& category : categories)
    if (category && category->categoryName == categoryName) return category.Get();
  return nullptr;
}

VariantSO* CharacterCustomizationNew::ActiveVariant(const std::string& categoryName) const {
  for (const auto& [name, variant] : activeCategoryVariants)
    if (name == categoryName) return variant.Get();
  return nullptr;
}

void CharacterCustomizationNew::LoadAndApplyAllCategories() {
  for (const auto& category : categories) {
    if (!category) {
      engine::Log::Warning("[CharacterCustomizationNew] {0}: an empty category entry is skipped.", characterGender);
      continue;
    }
    if (category->variants.empty()) {
      engine::Log::Warning("[CharacterCustomizationNew] {0}: category '{1}' has no variants; skipped.",
                           characterGender, category->categoryName);
      continue;
    }
    // The saved value is a variant ID, not a position, so it survives reordering. With IDs 10, 20
    // and 30, a saved 20 gives index 1; an ID not found, such as 99, falls back to index 0. The
    // fallback is shown but not saved.
    int saved = LoadSelectedVariantID(category->categoryName);
    int index = 0;
    for (size_t i = 0; i < category->variants.size(); ++i)
      if (category->variants[i] && category->variants[i]->ID == saved) {
        index = static_cast<int>(i);
        break;
      }
    categoryIndices[category->categoryName] = index;
    ApplyVariant(category.Get(), index);
  }
}

void CharacterCustomizationNew::RefreshState() {
  RebuildRenderers();
  BindCategories();
  LoadAndApplyAllCategories();
}

void CharacterCustomizationNew::SelectItem(const std::string& categoryName, int itemIndex) {
  CategorySO* category = FindCategory(categoryName);
  if (!category) return;
  // Unlike NextItem, an index out of range is refused, not wrapped, and the current choice stays.
  if (itemIndex < 0 || itemIndex >= static_cast<int>(category->variants.size())) {
    engine::Log::Warning("[CharacterCustomizationNew] {0}: index {1} is outside category '{2}'; skipped.",
                         characterGender, itemIndex, categoryName);
    return;
  }
  categoryIndices[categoryName] = itemIndex;
  ApplyVariant(category, itemIndex);
  UpdateItemDescription(category, itemIndex);
  // The save can be declined for a locked variant, which is then worn as a preview while the
  // stored choice stays as it was.
  if (VariantSO* variant = category->variants[itemIndex].Get()) SaveSelectedVariantID(categoryName, variant->ID);
  CustomizationUIManager* manager = CustomizationUIManager::Instance.Get();
  if (manager && manager->RotationCamera && manager->ZoomIn && category->targetRenderer)
    manager->RotationCamera->ZoomToTarget(category->targetRenderer.Get());
}

void CharacterCustomizationNew::NextItem(const std::string& categoryName) {
  CategorySO* category = FindCategory(categoryName);
  if (!category || category->variants.empty()) return;
  auto it = categoryIndices.find(categoryName);
  // Wraps at the end: with 3 variants, index 2 leads to 0. A category without an index counts as
  // being at 0, so its first step goes to 1, and a single variant is applied again.
  int index = ((it == categoryIndices.end() ? 0 : it->second) + 1) % static_cast<int>(category->variants.size());
  categoryIndices[categoryName] = index;
  ApplyVariant(category, index);
  UpdateItemDescription(category, index);
  if (VariantSO* variant = category->variants[index].Get()) SaveSelectedVariantID(categoryName, variant->ID);
}

void CharacterCustomizationNew::UpdateItemDescription(CategorySO* category, int index) {
  CustomizationUIManager* manager = CustomizationUIManager::Instance.Get();
  if (!manager || !manager->itemDescriptionManager || !category) return;
  if (index < 0 || index >= static_cast<int>(category->variants.size()) || !category->variants[index]) return;
  manager->itemDescriptionManager->SetItemData(category->variants[index].Get(), characterGender);
}

void CharacterCustomizationNew::SaveSelectedVariantID(const std::string& categoryName, int variantID) {
  CategorySO* category = FindCategory(categoryName);
  if (!category) return;
  for (size_t i = 0; i < category->variants.size(); ++i) {
    if (!category->variants[i] || category->variants[i]->ID != variantID) continue;
    // Locks are kept by position and choices by ID, so the ID is first turned into its index. The
    // search stops at the first match, and its lock alone decides, even if a later variant has the
    // same ID.
    if (VariantSaveSystem::IsUnlocked(characterGender, categoryName, static_cast<int>(i))) {
      engine::Prefs::SetInt(GetPrefsKey(categoryName), variantID);
      engine::Prefs::Save();
    }
    return;
  }
}

int CharacterCustomizationNew::LoadSelectedVariantID(const std::string& categoryName) const {
  // -1 stands for nothing saved.
  return engine::Prefs::GetInt(GetPrefsKey(categoryName), -1);
}

// ---------------------------------------------------------------- applying

void CharacterCustomizationNew::ApplyVariant(CategorySO* category, int index) {
  if (!category || index < 0 || index >= static_cast<int>(category->variants.size())) {
    engine::Log::Warning("[CharacterCustomizationNew] {0}: variant {1} of '{2}' does not exist; skipped.",
                         characterGender, index, category ? category->categoryName : std::string("?"));
    return;
  }
  VariantSO* variant = category->variants[index].Get();
  // Returns before the variant is noted as worn, so it takes no part in conflicts.
  if (!variant || !category->targetRenderer) return;
  bool found = false;
  // One entry per category: replacing it drops the old variant, whose conflicts are then no longer
  // applied when they are resolved.
  for (auto& [name, worn] : activeCategoryVariants)
    if (name == category->categoryName) {
      worn = variant;
      found = true;
    }
  if (!found) activeCategoryVariants.emplace_back(category->categoryName, variant);
  // This records the renderer's new materials, which the conflict pass below restores from, so the
  // order matters.
  ApplyToRenderer(category->targetRenderer.Get(), variant);
  ResolveAllConflicts(variant);
}

CharacterCustomizationNew::Materials* CharacterCustomizationNew::RecordOf(const engine::SkinnedMeshRenderer* renderer) {
  // The result points into the list; do not keep it across an addition, which may move the
  // entries.
  for (auto& [r, materials] : originalMaterialsMap)
    if (r.Get() == renderer) return &materials;
  return nullptr;
}

void CharacterCustomizationNew::ApplyToRenderer(engine::SkinnedMeshRenderer* renderer, VariantSO* variant) {
  if (!renderer || !variant) return;
  renderer->SetSharedMesh(variant->mesh);
  // A variant without materials changes only the mesh and leaves the present materials on.
  if (!variant->materials.empty()) renderer->SetSharedMaterials(variant->materials);
  // Recorded before the conflicts are applied further down, so that this variant's own hiding does
  // not enter the record.
  if (Materials* record = RecordOf(renderer)) *record = renderer->sharedMaterials();
  else originalMaterialsMap.emplace_back(renderer, renderer->sharedMaterials());

  if (bodyRenderer) {
    // Starts from the body as it is now, so parts hidden by other garments stay hidden until a
    // variant's unhide list names them.
    Materials body = bodyRenderer->sharedMaterials();
    size_t slots = std::min(body.size(), originalBodyMaterials.size());
    for (const auto& hide : variant->MaterialsToHide) {
      if (!hide) continue;
      // Slots are matched by their original material, not the present one. If slot 1 was "arms"
      // and is now transparent, unhiding "arms" still finds it. The unhide pass runs second, so a
      // material in both lists ends up visible.
      for (size_t i = 0; i < slots; ++i)
        if (originalBodyMaterials[i].Get() == hide.Get()) body[i] = TranparentMaterial;
    }
    for (const auto& show : variant->MaterialsToUnhide) {
      if (!show) continue;
      for (size_t i = 0; i < slots; ++i)
        if (originalBodyMaterials[i].Get() == show.Get()) body[i] = originalBodyMaterials[i];
    }
    bodyRenderer->SetSharedMaterials(body);
  }
  ApplyConflictingMeshes(variant);
}

void CharacterCustomizationNew::ResolveAllConflicts(VariantSO* newVariant) {
  // Hiding adds up, so all worn garments first return to their recorded look; otherwise what a
  // removed garment hid would stay hidden.
  for (const auto& [name, worn] : activeCategoryVariants) RestoreVariantMaterials(worn.Get());
  for (const auto& [name, worn] : activeCategoryVariants) {
    // With a shirt and pants worn and new shoes, the entries are applied in the order shoes,
    // shirt, shoes, pants. The new variant is not paired with itself.
    if (!worn || worn.Get() == newVariant) continue;
    ApplyConflictBetweenVariants(newVariant, worn.Get());
    ApplyConflictBetweenVariants(worn.Get(), newVariant);
  }
}

void CharacterCustomizationNew::RestoreVariantMaterials(VariantSO* variant) {
  if (!variant) return;
  for (const auto& renderer : allRenderers) {
    // The mesh tells which renderer is wearing the variant; one that has since changed to another
    // mesh is left alone.
    if (!renderer || renderer->sharedMesh() != variant->mesh) continue;
    if (Materials* record = RecordOf(renderer.Get())) renderer->SetSharedMaterials(*record);
  }
}

void CharacterCustomizationNew::ApplyConflictBetweenVariants(VariantSO* source, VariantSO* /*target*/) {
  // The source's entries find their renderers by mesh, so they can reach any garment on the model,
  // not just the one it is paired with.
  ApplyConflictingMeshes(source);
}

// A conflict entry's unhide list gives a slot whose recorded (pre-conflict) material it names that
// material back, as the body's unhide list does.
void CharacterCustomizationNew::ApplyConflictingMeshes(VariantSO* variant) {
  if (!variant) return;
  for (const ConflictingMeshMaterials& entry : variant->conflictingMeshes) {
    for (const auto& renderer : allRenderers) {
      if (!renderer || renderer->sharedMesh() != entry.mesh) continue;
      Materials* record = RecordOf(renderer.Get());
      // A renderer met for the first time is recorded before its slots are changed, or the hidden
      // state would pass for the original.
      if (!record) {
        originalMaterialsMap.emplace_back(renderer, renderer->sharedMaterials());
        record = &originalMaterialsMap.back().second;
      }
      Materials slots = renderer->sharedMaterials();
      for (size_t i = 0; i < slots.size(); ++i) {
        // Hiding looks at the present material and unhiding at the recorded one, which also works
        // on a transparent slot. Unhiding comes second and wins if both lists name the material.
        // Slots beyond the record's length can be hidden but not restored from it.
        if (HasMaterial(entry.materialsToHide, slots[i].Get())) slots[i] = TranparentMaterial;
        if (i < record->size() && HasMaterial(entry.materialsToUnhide, (*record)[i].Get())) slots[i] = (*record)[i];
      }
      renderer->SetSharedMaterials(slots);
    }
  }
}

void CharacterCustomizationNew::Bind(engine::ClassBinder<CharacterCustomizationNew>& b) {
  // The renderers and categories must be filled in before Awake, which reads them.
  b.Field("characterGender", &CharacterCustomizationNew::characterGender)
      .Field("bodyRenderer", &CharacterCustomizationNew::bodyRenderer)
      .Field("TranparentMaterial", &CharacterCustomizationNew::TranparentMaterial)
      .Field("shirtRenderer", &CharacterCustomizationNew::shirtRenderer)
      .Field("pantRenderer", &CharacterCustomizationNew::pantRenderer)
      .Field("shoesRenderer", &CharacterCustomizationNew::shoesRenderer)
      .Field("glovesRenderer", &CharacterCustomizationNew::glovesRenderer)
      .Field("necklacesRenderer", &CharacterCustomizationNew::necklacesRenderer)
      .Field("faceMasksRenderer", &CharacterCustomizationNew::faceMasksRenderer)
      .Field("headCrownsRenderer", &CharacterCustomizationNew::headCrownsRenderer)
      .Field("categories", &CharacterCustomizationNew::categories)
      .Method("RefreshState", &CharacterCustomizationNew::RefreshState)
      .Method("LoadItems", &CharacterCustomizationNew::LoadItems)
      .Method("NextItem", &CharacterCustomizationNew::NextItem);
}

}  // namespace game
