/*
 * Covers the loader that brings in shared assets and long-lived managers, and the component that
 * warms up shaders. The loader takes two lists of name and key pairs, preloads the shared assets,
 * then creates the managers and points their sprites and fonts at the shared copies. The managers
 * live as long as the loader and leave with it, along with their content handles. The shader part
 * turns on a static flag that outlasts the component, so one successful warm-up serves the whole
 * run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/RemoteContent.h"
#include "engine/render/ShaderVariantSet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DataAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services/Startup/PersistentManagerLoader.h"
#include "game/Services/Startup/ShaderWarmupBootstrap.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using game::PersistentManagerLoader;
using game::ShaderWarmupBootstrap;

class Managers : public startup_test::StartupWorld {
 protected:
  PersistentManagerLoader* MakeLoader(std::vector<PersistentManagerLoader::SharedAssetReference> shared,
                                      std::vector<PersistentManagerLoader::ManagerReference> managers) {
    engine::GameObject* go = Create("PersistentManagerLoader");
    // The lists must be in place before the object turns active, because that starts the loading
    // with no further call.
    go->SetActive(false);
    auto* l = go->AddComponent<PersistentManagerLoader>();
    l->sharedAssetsToPreload = std::move(shared);
    l->managersToLoad = std::move(managers);
    go->SetActive(true);
    return l;
  }
  bool Done(PersistentManagerLoader* l, size_t managers) {
    // Counts loaded managers, so one that is skipped or fails must be left out of the expected
    // number, or the wait runs its full 5 s.
    return RunUntil([&] { return l->loadedManagers.size() == managers; }, 5);
  }
};

TEST_F(Managers, ManagersPointAtTheSharedCopiesAndSurviveSceneLoads) {
  auto* l = MakeLoader({{"panel", "Shared/Panel"}, {"body", "Shared/Body"}},
                       {{"Popups", "Managers/Popup"}, {"Plain", "Managers/Plain"}});
  ASSERT_TRUE(Done(l, 2));
  EXPECT_TRUE(Logged("[PersistentManagerLoader] Preloaded shared asset: panel"));
  EXPECT_TRUE(Logged("[PersistentManagerLoader] Loaded & patched manager 'Popups'"));
  engine::GameObject* popups = l->GetManager("Popups");
  ASSERT_NE(popups, nullptr);
  EXPECT_EQ(popups->name(), "Popups");
  // The prefab comes with a sprite of its own from "Bundle/Panel", as a later test shows, so
  // finding the "Shared/Panel" object here means that the reference was really swapped.
  auto* shared = engine::Assets::Load<engine::Sprite>("Shared/Panel");
  auto* font = engine::Assets::Load<engine::Font>("Shared/Body");
  for (engine::Image* image : popups->GetComponentsInChildren<engine::Image>(true)) EXPECT_EQ(image->spriteAsset(), shared);
  EXPECT_EQ(popups->GetComponentsInChildren<engine::SpriteRenderer>(true).front()->sprite(), shared);
  EXPECT_EQ(popups->GetComponentsInChildren<engine::Text>(true).front()->font(), font);
  EXPECT_EQ(l->GetManagerComponent<engine::Image>("Popups"), popups->GetComponent<engine::Image>());
  EXPECT_EQ(l->GetManager("Nobody"), nullptr);
  engine::SceneManager::LoadScene("MainMenu");
  Step(2);
  ASSERT_EQ(ActiveScene(), "MainMenu");
  EXPECT_NE(engine::GameObject::Find("Popups"), nullptr);
  EXPECT_NE(engine::GameObject::Find("PersistentManagerLoader"), nullptr);
}

TEST_F(Managers, ATextureOfTheSameNameNeverStandsInForASprite) {
  // The texture and the sprite are both called "Panel", and the texture is listed first. A match
  // by name alone would meet the wrong kind of asset, so the type has to agree as well.
  auto* l = MakeLoader({{"texture", "Textures/Panel"}, {"sprite", "Shared/Panel"}}, {{"Popups", "Managers/Popup"}});
  ASSERT_TRUE(Done(l, 1));
  engine::Image* image = l->GetManager("Popups")->GetComponent<engine::Image>();
  ASSERT_NE(image->spriteAsset(), nullptr);
  EXPECT_EQ(image->spriteAsset(), engine::Assets::Load<engine::Sprite>("Shared/Panel"));
  EXPECT_EQ(image->sprite(), "Panel");
}

// With no shared assets the patching finds no match and must leave the reference as it was, not
// clear it.
TEST_F(Managers, WithoutASharedCopyAManagerKeepsItsOwn) {
  auto* l = MakeLoader({}, {{"Popups", "Managers/Popup"}});
  ASSERT_TRUE(Done(l, 1));
  EXPECT_EQ(l->GetManager("Popups")->GetComponent<engine::Image>()->spriteAsset(),
            engine::Assets::Load<engine::Sprite>("Bundle/Panel"));
}

TEST_F(Managers, RepeatedNamesAreSkippedAndFailuresLoggedAndPassed) {
  engine::Device::profile().content.keys["Managers/Broken"].loadError = "Invalid key";
  auto* l = MakeLoader({{"panel", "Shared/Panel"}, {"panel", "Shared/Body"}, {"gone", "Shared/Nothing"}},
                       {{"A", "Managers/Plain"}, {"A", "Managers/Popup"}, {"B", "Managers/Broken"}, {"C", "Managers/Plain"}});
  // C stands last in the list, behind the broken B, so its arrival shows that a failed load does
  // not stop the ones after it.
  ASSERT_TRUE(RunUntil([&] { return l->GetManager("C") != nullptr; }, 5));
  // The second "panel" is dropped as a repeat and "gone" fails to load, which leaves one entry.
  // Among the managers, A and C remain for the same reasons.
  EXPECT_EQ(l->sharedAssets.size(), 1u);
  EXPECT_TRUE(Logged("[PersistentManagerLoader] Failed to preload shared asset: gone"));
  EXPECT_TRUE(Logged("[PersistentManagerLoader] Failed to load manager: B"));
  EXPECT_EQ(l->loadedManagers.size(), 2u);
  EXPECT_EQ(l->GetManager("A")->GetComponent<engine::Image>(), nullptr) << "the second A was skipped";
}

TEST_F(Managers, DestroyingTheLoaderDestroysItsManagersAndReleasesEverything) {
  auto* l = MakeLoader({{"panel", "Shared/Panel"}}, {{"Popups", "Managers/Popup"}, {"Plain", "Managers/Plain"}});
  ASSERT_TRUE(Done(l, 2));
  // Other handles may be open, such as the one for a scene, so the test compares with this count.
  // The loader's share is three: one shared asset and two managers.
  const int before = engine::RemoteContent::liveHandles();
  ASSERT_GE(before, 3);
  engine::Object::Destroy(l->gameObject());
  // Destroy does not act on the spot, so frames have to pass before the managers and handles are
  // gone.
  Step(2);
  EXPECT_EQ(engine::GameObject::Find("Popups"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Plain"), nullptr);
  EXPECT_EQ(engine::RemoteContent::liveHandles(), before - 3);
}

TEST_F(Managers, ShadersWarmOncePerRun) {
  engine::GameObject* first = Create("Warmup");
  first->SetActive(false);
  first->AddComponent<ShaderWarmupBootstrap>()->shaderVariantCollectionRef = "Shared/Variants";
  first->SetActive(true);
  ASSERT_TRUE(RunUntil([] { return ShaderWarmupBootstrap::warmedUp; }, 3));
  EXPECT_TRUE(LoggedPart("[ShaderWarmupBootstrap] Shader warmup complete in "));
  EXPECT_TRUE(engine::Assets::Load<engine::ShaderVariantSet>("Shared/Variants")->isWarmedUp());
  engine::GameObject* second = Create("Warmup2");
  second->SetActive(false);
  second->AddComponent<ShaderWarmupBootstrap>()->shaderVariantCollectionRef = "Shared/Variants";
  second->SetActive(true);
  // The second component sees the static flag and logs the skip while it is being activated, so no
  // frame is needed.
  EXPECT_TRUE(Logged("[ShaderWarmupBootstrap] Already warmed up, skipping."));
}

TEST_F(Managers, AFailedCollectionLeavesTheRunUnwarmed) {
  engine::GameObject* go = Create("Warmup");
  go->SetActive(false);
  go->AddComponent<ShaderWarmupBootstrap>()->shaderVariantCollectionRef = "Shared/Missing";
  go->SetActive(true);
  RunFor(1);
  // The flag is set on success alone. Left false, it does not make a later component skip the
  // work.
  EXPECT_FALSE(ShaderWarmupBootstrap::warmedUp);
  EXPECT_TRUE(LoggedPart("[ShaderWarmupBootstrap] Failed to load the shader variant collection"));
}

}  // namespace
