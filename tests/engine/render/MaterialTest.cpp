/*
 * Checks how materials keep their named properties and how mesh renderers share or own them. The
 * fixture writes two material files into a temporary content folder, and the tests load them by
 * path or create materials in code. A loaded asset is one object seen by all its users, so most
 * checks compare pointers: an equal pointer means shared, a different one means a copy whose
 * changes stay its own. Renderers builds on the same files and adds the slots of a MeshRenderer.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/ContentFolder.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

// Compares the four channels with a tolerance, because values such as 0.2 come from JSON text on
// one side and from a float literal on the other.
bool Same(const Color& a, const Color& b) { return glm::all(glm::epsilonEqual(a, b, 1e-6f)); }

class Materials : public testing_support::SimWorld {
 protected:
  // The files are written here so that they exist before a test body, or the constructor of the
  // derived Renderers, loads them. Members are constructed before this body runs, so content is
  // ready although it is declared below.
  Materials() {
    content.Write("assets/materials/Plate.json", R"({"type": "Material", "fields": {
      "shader": "Universal/Lit", "renderQueue": 2450,
      "colors": {"_BaseColor": "#FF0000", "_Color": [0, 1, 0, 1], "_EmissionColor": [0, 0, 0, 1]},
      "floats": {"_Surface": 0}, "keywords": ["_NORMALMAP"]}})");
    // Has _Color but no _BaseColor, unlike Plate, which has both with different values; the main
    // colour tests need this difference.
    content.Write("assets/materials/Old.json", R"({"type": "Material", "fields": {"colors": {"_Color": [0.2, 0.4, 0.6, 0.8]}}})");
  }
  // Destroyed before the SimWorld base, so the content root is already reset when the world's own
  // destructor runs.
  render_test::ContentFolder content;
};

TEST_F(Materials, AssetsLoadTheirPropertiesByName) {
  Material* m = Assets::Load<Material>("materials/Plate");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shader(), "Universal/Lit");
  EXPECT_EQ(m->renderQueue(), 2450);
  EXPECT_TRUE(m->HasProperty("_Surface"));
  EXPECT_TRUE(m->HasProperty("_EmissionColor"));
  EXPECT_FALSE(m->HasProperty("_FoamColor"));
  EXPECT_TRUE(m->IsKeywordEnabled("_NORMALMAP"));
  EXPECT_EQ(Assets::Load<Material>("materials/Plate"), m);  // one shared asset
}

TEST_F(Materials, MainColourIsBaseColourWhenThereIsOneElseColour) {
  Material* lit = Assets::Load<Material>("materials/Plate");
  Material* old = Assets::Load<Material>("materials/Old");
  EXPECT_TRUE(Same(lit->color(), Colors::Red));
  EXPECT_TRUE(Same(old->color(), Color(0.2f, 0.4f, 0.6f, 0.8f)));
  // The write goes to the property the read came from: _BaseColor turns from red to blue, while
  // _Color keeps the green of the file.
  lit->SetColor(Colors::Blue);
  EXPECT_TRUE(Same(lit->GetColor("_BaseColor"), Colors::Blue));
  EXPECT_TRUE(Same(lit->GetColor("_Color"), Colors::Green));
  Material* bare = Material::Create("Sprites/Default");
  EXPECT_FALSE(bare->HasProperty("_Color"));
  // With neither property present the write falls to _Color and creates it, which is why
  // HasProperty changes from false to true.
  bare->SetColor(Colors::Yellow);
  EXPECT_TRUE(bare->HasProperty("_Color"));
  EXPECT_TRUE(Same(bare->GetColor("_Color"), Colors::Yellow));
}

TEST_F(Materials, MissingPropertiesReadAsNothing) {
  Material* m = Material::Create("Sprites/Default");
  EXPECT_EQ(m->shader(), "Sprites/Default");
  // A missing colour reads as transparent black, alpha 0 included, and not as white or opaque
  // black.
  EXPECT_TRUE(Same(m->GetColor("_Tint"), Color(0, 0, 0, 0)));
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.f);
  EXPECT_EQ(m->renderQueue(), Material::GeometryQueue);
}

TEST_F(Materials, KeywordsAreASetInOrderOfEnabling) {
  Material* m = Material::Create("Universal/Lit");
  m->EnableKeyword("_EMISSION");
  m->EnableKeyword("_ALPHATEST_ON");
  // Enabling a keyword again neither adds a second entry nor moves it to the end, so _EMISSION
  // stays first.
  m->EnableKeyword("_EMISSION");
  EXPECT_EQ(m->shaderKeywords(), (std::vector<std::string>{"_EMISSION", "_ALPHATEST_ON"}));
  m->DisableKeyword("_EMISSION");
  // Disabling a keyword that is not set changes nothing.
  m->DisableKeyword("_NOT_THERE");
  EXPECT_FALSE(m->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(m->shaderKeywords(), (std::vector<std::string>{"_ALPHATEST_ON"}));
}

TEST_F(Materials, InstantiateCopiesEverythingAndThenStandsAlone) {
  Material* plate = Assets::Load<Material>("materials/Plate");
  Material* copy = Material::Instantiate(plate);
  EXPECT_EQ(copy->name(), "Plate (Instance)");
  EXPECT_EQ(copy->shader(), plate->shader());
  EXPECT_EQ(copy->renderQueue(), 2450);
  EXPECT_TRUE(copy->IsKeywordEnabled("_NORMALMAP"));
  // The changes below are made on the copy, then the original is read: it must still give the
  // values from Plate.json, emission (0, 0, 0, 1), _Surface 0 and queue 2450.
  copy->SetEmissionColor(Color(2, 2, 2, 2));
  copy->SetFloat("_Surface", 1);
  copy->SetRenderQueue(Material::TransparentQueue);
  EXPECT_TRUE(Same(plate->emissionColor(), Color(0, 0, 0, 1)));
  EXPECT_FLOAT_EQ(plate->GetFloat("_Surface"), 0.f);
  EXPECT_EQ(plate->renderQueue(), 2450);
  // Null in gives null out, so an empty slot can be passed through.
  EXPECT_EQ(Material::Instantiate(nullptr), nullptr);
}

// The Materials constructor runs first and writes the files, so they can be loaded in this one.
class Renderers : public Materials {
 protected:
  Renderers() {
    plate = Assets::Load<Material>("materials/Plate");
    old = Assets::Load<Material>("materials/Old");
  }
  MeshRenderer* MakeRenderer(const std::string& name, std::vector<Ref<Material>> slots) {
    auto* r = Create(name)->AddComponent<MeshRenderer>();
    r->SetSharedMaterials(std::move(slots));
    return r;
  }
  // The shared assets themselves, kept as plain pointers so that tests can tell them from a
  // renderer's copies.
  Material* plate;
  Material* old;
};

TEST_F(Renderers, OwnMaterialIsACopyMadeOnceAndLeavesTheSharedOneAlone) {
  MeshRenderer* a = MakeRenderer("A", {plate});
  MeshRenderer* b = MakeRenderer("B", {plate});
  // The first call copies the shared material and puts the copy into the slot. Later calls return
  // that copy, and sharedMaterial() gives it too.
  Material* own = a->material();
  ASSERT_NE(own, plate);
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(a->sharedMaterial(), own);
  own->SetEmissionColor(Color(3, 0, 0, 3));
  own->EnableKeyword("_EMISSION");
  EXPECT_EQ(b->sharedMaterial(), plate);
  EXPECT_FALSE(plate->IsKeywordEnabled("_EMISSION"));
  // This is where b gets its own copy, made from the untouched plate, so it shows the black
  // emission of the file and not the red set on a's copy.
  EXPECT_TRUE(Same(b->material()->emissionColor(), Color(0, 0, 0, 1)));
  EXPECT_NE(b->material(), own);
}

TEST_F(Renderers, MaterialsCopiesEverySlotAndAssignmentTakesMaterialsAsTheyAre) {
  MeshRenderer* r = MakeRenderer("R", {plate, old, nullptr});
  // Each filled slot gets its own copy and an empty slot stays empty, so the indices still match
  // the renderer's slots.
  std::vector<Ref<Material>> own = r->materials();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_NE(own[0].Get(), plate);
  EXPECT_NE(own[1].Get(), old);
  EXPECT_FALSE(own[2]);
  EXPECT_EQ(r->materials()[1].Get(), own[1].Get());

  Material* seeThrough = Material::Create("Transparent");
  // The same material may fill two slots, and sharedMaterials() hands it back without a copy. The
  // list also shrinks from three slots to two.
  r->SetSharedMaterials({seeThrough, seeThrough});
  EXPECT_EQ(r->sharedMaterials()[1].Get(), seeThrough);
  r->SetMaterials(own);  // putting the copies back keeps them this renderer's own
  // The renderer still knows own[0] as its copy, so material() returns it instead of copying the
  // copy.
  EXPECT_EQ(r->material(), own[0].Get());
  EXPECT_TRUE(own[0]);  // copies live on for whoever holds them
}

TEST_F(Renderers, SceneRefersToMaterialAssetsAndCopiesKeepThem) {
  SceneManager::LoadSceneFromText("Plates", R"({"objects": [{"id": "p", "name": "Plate", "components": [
    {"type": "MeshRenderer", "fields": {"materials": ["asset:materials/Plate", "asset:materials/Old"],
      "lightmapIndex": 2, "lightmapScaleOffset": [0.5, 0.5, 0.25, 0], "boundsCenter": [0, 1, 0], "boundsSize": [2, 2, 2]}}]}]})");
  ASSERT_EQ(Errors(), 0);
  auto* r = GameObject::Find("Plate")->GetComponent<MeshRenderer>();
  EXPECT_EQ(r->sharedMaterials()[0].Get(), plate);
  EXPECT_EQ(r->sharedMaterials()[1].Get(), old);
  EXPECT_EQ(r->lightmapIndex(), 2);
  EXPECT_TRUE(Vec3::Equal(r->localBounds().center(), Vector3(0, 1, 0)));
  EXPECT_TRUE(Vec3::Equal(r->localBounds().size(), Vector3(2, 2, 2)));
  GameObject* copy = Instantiate(r->gameObject());
  auto* rc = copy->GetComponent<MeshRenderer>();
  EXPECT_EQ(rc->sharedMaterials()[1].Get(), old);
  EXPECT_TRUE(glm::all(glm::equal(rc->lightmapScaleOffset(), Vector4(0.5f, 0.5f, 0.25f, 0))));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Renderers, BoundsAreTheWorldBoxAroundTheLocalBox) {
  MeshRenderer* r = MakeRenderer("R", {});
  // Scaling x by 2 gives centre (2, 0, 0) and size (4, 4, 6). The quarter turn about y moves the
  // centre to (0, 0, -2) and swaps the x and z sizes to (6, 4, 4); the position then shifts the
  // centre to (10, 0, -2).
  r->SetLocalBounds(Bounds({1, 0, 0}, {2, 4, 6}));
  r->transform()->SetPositionAndRotation({10, 0, 0}, Quat::Euler(0, 90, 0));
  r->transform()->SetLocalScale({2, 1, 1});
  Bounds b = r->bounds();
  // Local x (scaled by 2) turns onto world -z, local z onto world x.
  EXPECT_TRUE(Vec3::Equal(b.center(), Vector3(10, 0, -2)));
  EXPECT_TRUE(Vec3::Equal(b.size(), Vector3(6, 4, 4)));
}

}  // namespace

}  // namespace engine
