/*
 * Builds the customization data and the dressable models that the tests run on, inside the
 * simulated world. Variants are made first, grouped into categories and handed to a model, which
 * is wired on an inactive object and then switched on. The fixture owns the variants and
 * categories, and the tests hold plain pointers to them, so a test may still change a variant's
 * type, season or level after its model exists. Ads are separate: a test that needs them starts
 * the manager itself.
 */
#pragma once
// Customization data built in code: materials, variants and categories owned by the test, and
// dressable models with a body and the seven category renderers.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Customization/CategorySO.h"
#include "game/Customization/CharacterCustomizationNew.h"
#include "game/Customization/VariantSO.h"
#include "game/Services/Ads/AdManager.h"
#include "tests/game/services/AdsWorld.h"
#include "tests/support/SimWorld.h"

namespace customization_test {

using game::CategorySO;
using game::CharacterCustomizationNew;
using game::VariantSO;
using game::VariantType;
using Materials = std::vector<engine::Ref<engine::Material>>;

class CustomizationWorld : public testing_support::SimWorld {
 protected:
  engine::Material* Mat(const std::string& name) {
    engine::Material* m = engine::Material::Create("Standard");
    m->SetName(name);
    return m;
  }

  VariantSO* Variant(int id, const std::string& mesh, VariantType type = VariantType::Free,
                     const std::string& name = "") {
    auto v = std::make_unique<VariantSO>();
    v->ID = id;
    v->mesh = mesh;
    v->type = type;
    // Without a name the mesh name is used, so Variant(1, "Shirt_Free") is named "Shirt_Free". The
    // icon follows the mesh even when a name is given.
    v->Name = name.empty() ? mesh : name;
    v->Icon = "Icon_" + mesh;
    v->SetName(v->Name);
    variants_.push_back(std::move(v));
    // The pointer stays valid as more variants are added: when the vector grows it moves the
    // owning pointers, not the variants.
    return variants_.back().get();
  }

  CategorySO* Category(const std::string& name, const std::vector<VariantSO*>& list) {
    auto c = std::make_unique<CategorySO>();
    c->categoryName = name;
    c->SetName(name);
    for (VariantSO* v : list) c->variants.emplace_back(v);
    categories_.push_back(std::move(c));
    return categories_.back().get();
  }

  // A model switched on at once (its creation and first load run inside this call).
  CharacterCustomizationNew* Model(const std::string& gender, const std::vector<CategorySO*>& cats,
                                   bool active = true) {
    auto* go = Create(gender + "Model");
    // The object is off while the fields are filled, so the first load finds the renderers, the
    // transparent material and the categories in place.
    go->SetActive(false);
    auto* model = go->AddComponent<CharacterCustomizationNew>();
    model->characterGender = gender;
    model->TranparentMaterial = transparent;
    auto renderer = [&](const std::string& name) {
      auto* r = Create(name, go->transform())->AddComponent<engine::SkinnedMeshRenderer>();
      return r;
    };
    model->bodyRenderer = renderer("Body");
    model->bodyRenderer->SetSharedMesh("Body");
    // The slot order is skin, torso, legs, and Slots returns the materials in slot order.
    model->bodyRenderer->SetSharedMaterials({skin, torso, legs});
    model->shirtRenderer = renderer("Shirt");
    model->pantRenderer = renderer("Pants");
    model->shoesRenderer = renderer("Shoes");
    model->glovesRenderer = renderer("Gloves");
    model->necklacesRenderer = renderer("Necklace");
    model->faceMasksRenderer = renderer("FaceMask");
    model->headCrownsRenderer = renderer("HeadCrown");
    for (CategorySO* c : cats) model->categories.emplace_back(c);
    if (active) go->SetActive(true);
    return model;
  }

  static Materials Slots(const engine::Renderer* r) { return r->sharedMaterials(); }

  // A started ad manager whose rewarded placements include the customization one.
  game::AdManager* StartAds() {
    engine::GameObject* go = Create("AdManager");
    auto* manager = go->AddComponent<game::AdManager>();
    manager->rewardedLoadingPanel = services_test::MakePanel<game::AdLoadingPanel>("RewardedLoading", go->transform());
    manager->rewardedRetryPanel = services_test::MakePanel<game::RewardedRetryPanel>("RewardedRetry", go->transform());
    services_test::Json settings = services_test::AdSettings();
    // The placement has to be added before Init, which receives an object parsed from the dumped
    // text and would not see a later change to the settings.
    settings["monetization"]["ads"]["rewardedAds"]["rewardedAdsConfig"].push_back(
        {{"placement", "PlayerCustomization"}, {"enabled", true}});
    Step();
    manager->Init(*engine::FromJson<game::RootConfig>(settings.dump()), std::nullopt);
    RunFor(2.5);
    return manager;
  }

  // These initializers run before the constructor body of a derived fixture, so a fixture can
  // already call Model there.
  engine::Material* transparent = Mat("Transparent");
  engine::Material* skin = Mat("Skin");
  engine::Material* torso = Mat("Torso");
  engine::Material* legs = Mat("Legs");

 private:
  std::vector<std::unique_ptr<VariantSO>> variants_;
  std::vector<std::unique_ptr<CategorySO>> categories_;
};

}  // namespace customization_test
