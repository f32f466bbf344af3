/*
 * Checks the settings that rendering shares across the program, namely quality, display, lightmaps
 * and warmed shader variants, along with the light, volume and texture data loaded from content.
 * The settings are reached through static calls, so one test's changes could leak into the next; a
 * pair of tests guards against that. Tests that load files write them into a temporary content
 * folder first and then load them by path or through a scene.
 */
#include <gtest/gtest.h>

#include "engine/render/DisplaySettings.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffectVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ShaderVariantSet.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/ContentFolder.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

// Content folders are made inside the tests that need them, so the other tests keep the normal
// content root.
class RenderSettings : public testing_support::SimWorld {};

TEST_F(RenderSettings, QualityLevelsDefaultToFourStartingAtTheHighest) {
  EXPECT_EQ(QualitySettings::count(), 4);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  // Passing false changes the level but leaves the expensive part unapplied, which
  // expensiveChangesApplied() reports. The plain call below applies it.
  QualitySettings::SetQualityLevel(1, false);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_FALSE(QualitySettings::expensiveChangesApplied());
  QualitySettings::SetQualityLevel(3);
  EXPECT_TRUE(QualitySettings::expensiveChangesApplied());
  // With four levels the valid range is 0 to 3, so these are the nearest values outside it. Each
  // is refused and the level stays at 3.
  for (int bad : {-1, 4}) {
    QualitySettings::SetQualityLevel(bad);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  }
  EXPECT_TRUE(LoggedPart("Quality level 4 is out of range"));
}

TEST_F(RenderSettings, QualityNamesAndStartComeFromTheProject) {
  render_test::ContentFolder content;
  // Replaces the project.json that ContentFolder copied in, before this test first asks for the
  // quality settings. Level 1 counts from zero and so means Fast.
  content.Write("project.json", R"({"scenes": ["Boot"], "qualityLevels": ["Potato", "Fast", "Good"], "qualityLevel": 1})");
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Potato", "Fast", "Good"}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(RenderSettings, EachRunStartsFromTheDefaults) {
  // The next test checks that none of this reaches it.
  EXPECT_EQ(DisplaySettings::targetFrameRate(), -1);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
  EXPECT_TRUE(LightmapSettings::lightmaps().empty());
  EXPECT_EQ(ShaderVariantSet::warmedVariantCount(), 0);
  // From here on the static state is changed on purpose and left that way for the next test to
  // find reset.
  DisplaySettings::SetTargetFrameRate(30);
  QualitySettings::SetShadows(ShadowQuality::Disable);
  EXPECT_EQ(DisplaySettings::targetFrameRate(), 30);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
  ShaderVariantSet c;
  c.Add({"Lit", {}});
  c.WarmUp();
}

// This depends on running after the previous test in the same process, which is the order of
// declaration by default. Run alone it passes without showing that anything was reset.
TEST_F(RenderSettings, EachRunStartsFromTheDefaultsAgain) {
  EXPECT_EQ(DisplaySettings::targetFrameRate(), -1);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
  EXPECT_EQ(ShaderVariantSet::warmedVariantCount(), 0);
}

TEST_F(RenderSettings, ShaderWarmUpCountsEachVariantOnce) {
  ShaderVariantSet first;
  first.Add({"Universal/Lit", {"_EMISSION", "_NORMALMAP"}});
  first.Add({"Universal/Lit", {}});
  first.Add({"Sprites/Default", {}});
  EXPECT_EQ(first.variantCount(), 3);
  EXPECT_EQ(first.shaderCount(), 2);
  EXPECT_FALSE(first.isWarmedUp());
  // WarmUp returns how many variants were newly warmed, so the first call gives 3 and a repeat
  // gives 0.
  EXPECT_EQ(first.WarmUp(), 3);
  EXPECT_TRUE(first.isWarmedUp());
  EXPECT_EQ(first.WarmUp(), 0);

  ShaderVariantSet second;
  second.Add({"Universal/Lit", {"_NORMALMAP", "_EMISSION"}});  // same variant, other order
  second.Add({"Universal/Lit", {"_EMISSION"}});
  // Keyword order does not matter, so the first variant is already warm from the other set and one
  // is new. The count shared by all sets goes from 3 to 4.
  EXPECT_EQ(second.WarmUp(), 1);
  EXPECT_EQ(ShaderVariantSet::warmedVariantCount(), 4);
}

TEST_F(RenderSettings, CollectionsAndProfilesLoadAsAssets) {
  render_test::ContentFolder content;
  content.Write("assets/shaders/Warmup.json", R"({"type": "ShaderVariantSet", "fields": {"variants": [
    {"shader": "Universal/Lit", "keywords": ["_EMISSION"]}, {"shader": "Universal/Unlit"}]}})");
  content.Write("assets/post/High.json", R"({"type": "PostEffectProfile", "fields": {"colorAdjustments": {"saturation": 10}}})");
  content.Write("assets/post/Low.json", R"({"type": "PostEffectProfile", "fields": {}})");
  auto* warm = Assets::Load<ShaderVariantSet>("shaders/Warmup");
  ASSERT_NE(warm, nullptr);
  EXPECT_EQ(warm->WarmUp(), 2);

  SceneManager::LoadSceneFromText("Gameplay", R"({"objects": [{"name": "Global Volume", "components": [
    {"type": "PostEffectVolume", "fields": {"profile": "asset:post/High", "weight": 0.5}}]}]})");
  // Loading problems show up as logged errors, so this stops the test before the lookups below use
  // an object that may not be there.
  ASSERT_EQ(Errors(), 0);
  auto* volume = GameObject::Find("Global Volume")->GetComponent<PostEffectVolume>();
  ASSERT_NE(volume->profile(), nullptr);
  EXPECT_FLOAT_EQ(volume->weight(), 0.5f);
  ColourGrading* grade = volume->profile()->TryGetColourGrading();
  ASSERT_NE(grade, nullptr);
  EXPECT_FLOAT_EQ(grade->saturation, 10.f);
  // The volume refers to the shared asset and not to a copy, so an edit made through it is seen by
  // whoever loads the same profile afterwards.
  grade->saturation = -100.f;
  EXPECT_FLOAT_EQ(Assets::Load<PostEffectProfile>("post/High")->TryGetColourGrading()->saturation, -100.f);

  volume->SetProfile(Assets::Load<PostEffectProfile>("post/Low"));
  // Low.json has no colorAdjustments, and a profile without that section gives null, so callers
  // have to test the pointer.
  EXPECT_EQ(volume->profile()->TryGetColourGrading(), nullptr);
  // A weight above 1 is cut to 1.
  volume->SetWeight(3.f);
  EXPECT_FLOAT_EQ(volume->weight(), 1.f);
}

TEST_F(RenderSettings, LightmapSetsReplaceTheListAndRenderersKeepTheirIndex) {
  render_test::ContentFolder content;
  content.Write("assets/lightmaps/L1_0.json", R"({"type": "Texture", "fields": {"width": 1024, "height": 1024}})");
  content.Write("assets/lightmaps/L1_1.json", R"({"type": "Texture", "fields": {"width": 512, "height": 512}})");
  auto* a = Assets::Load<Texture>("lightmaps/L1_0");
  auto* b = Assets::Load<Texture>("lightmaps/L1_1");
  LightmapSettings::SetLightmaps({{a}, {b}});
  ASSERT_EQ(LightmapSettings::lightmaps().size(), 2u);
  EXPECT_EQ(LightmapSettings::lightmaps()[1].lightmapColor.Get(), b);
  EXPECT_EQ(b->width(), 512);
  // A new list replaces the old one instead of adding to it: b moves from index 1 to index 0 and
  // the size drops to one.
  LightmapSettings::SetLightmaps({{b}});
  ASSERT_EQ(LightmapSettings::lightmaps().size(), 1u);
  EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor.Get(), b);

  auto* r = Create("Wall")->AddComponent<MeshRenderer>();
  // A new renderer starts at -1, which is no valid place in the list.
  EXPECT_EQ(r->lightmapIndex(), -1);
  r->SetLightmapIndex(0);
  r->SetLightmapScaleOffset({0, 0, 0, 0});
  EXPECT_EQ(r->lightmapIndex(), 0);
}

TEST_F(RenderSettings, LightFieldsLoadByName) {
  SceneManager::LoadSceneFromText("Lit", R"({"objects": [{"name": "Sun", "components": [
    {"type": "Light", "fields": {"type": "Directional", "shadows": "Soft", "intensity": 1.5, "color": "#FFEEDD"}}]}]})");
  ASSERT_EQ(Errors(), 0);
  auto* sun = GameObject::Find("Sun")->GetComponent<Light>();
  // The file gives enum values by name, and they must arrive as the matching enum members.
  EXPECT_EQ(sun->type(), LightType::Directional);
  EXPECT_EQ(sun->shadows(), LightShadows::Soft);
  EXPECT_FLOAT_EQ(sun->intensity(), 1.5f);
  sun->SetShadows(LightShadows::None);
  EXPECT_EQ(sun->shadows(), LightShadows::None);
}

}  // namespace

}  // namespace engine
