// The emission fade-in and the see-through walls between a viewer and the player.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Gameplay/Behaviours/EmissionLerp.h"
#include "game/Gameplay/Behaviours/TransparencyController.h"
#include "tests/support/SimWorld.h"

namespace {

// Red, green and blue all differ, so a swapped channel would show up.
const engine::Color kGlow{0.8f, 0.4f, 0.2f, 1.f};

// Prepares a glowing material and a switched-off object that carries the fade. The tests switch
// the object on themselves, which fixes the moment the fade begins.
class Emission : public testing_support::SimWorld {
 protected:
  Emission() {
    fps = 2;  // frames of 0.5 s, which the frame loop then takes whole
    engine().maximumDeltaTime = 0.5;
    material = engine::Material::Create("Lit");
    material->SetColor("_EmissionColor", kGlow);
    auto* go = Create("Door");
    // The object is off before the component is added, so the fade cannot begin before its
    // material is assigned.
    go->SetActive(false);
    glow = go->AddComponent<game::EmissionLerp>();
    glow->targetMaterial = material;
    Step();
  }
  engine::Color Emitted() const { return material->GetColor("_EmissionColor"); }
  // Compares a colour with kGlow scaled by two to the given exponent. At -7.5 the factor is about
  // 0.0055, so a red of 0.8 becomes about 0.0044, and at 0 the colour is kGlow itself.
  static void ExpectFactor(const engine::Color& c, float exponent) {
    const float f = std::exp2(exponent);
    EXPECT_NEAR(c.r, kGlow.r * f, 1e-6f);
    EXPECT_NEAR(c.g, kGlow.g * f, 1e-6f);
    EXPECT_NEAR(c.b, kGlow.b * f, 1e-6f);
    EXPECT_NEAR(c.a, kGlow.a * f, 1e-6f) << "alpha takes the same factor";
  }

  engine::Material* material = nullptr;
  game::EmissionLerp* glow = nullptr;
};

TEST_F(Emission, HalfSecondFramesWriteFourFactorsUpToTheStartingColourThenStop) {
  glow->gameObject()->SetActive(true);
  // The first sample is taken before any step, because switching on writes the darkest factor at
  // once. The three frames that follow each raise the exponent by 2.5, up to 0.
  std::vector<engine::Color> written{Emitted()};
  for (int i = 0; i < 3; ++i) {
    Step();
    written.push_back(Emitted());
  }
  const float exponents[] = {-7.5f, -5.f, -2.5f, 0.f};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectFactor(written[i], exponents[i]);
  }
  // A fade still running would overwrite this black on one of the next two frames.
  material->SetColor("_EmissionColor", {0.f, 0.f, 0.f, 1.f});
  Step(2);
  EXPECT_EQ(Emitted(), engine::Color(0.f, 0.f, 0.f, 1.f)) << "the fade has ended";
}

TEST_F(Emission, EverySwitchOnStartsAgainFromTheMaterialsColourThen) {
  glow->gameObject()->SetActive(true);
  Step(5);
  glow->gameObject()->SetActive(false);
  // The material changes while the object is off. The next switch-on must take this halved colour
  // as its goal and not the one remembered from the first run.
  material->SetColor("_EmissionColor", kGlow * 0.5f);
  glow->gameObject()->SetActive(true);
  EXPECT_EQ(glow->originalEmissionColor, kGlow * 0.5f);
  // Without a step in between, red is already 0.8 * 0.5 * 2^-7.5, or about 0.0022.
  EXPECT_NEAR(Emitted().r, kGlow.r * 0.5f * std::exp2(-7.5f), 1e-6f);
}

TEST_F(Emission, WithoutAMaterialNothingHappens) {
  glow->targetMaterial = nullptr;
  glow->gameObject()->SetActive(true);
  Step(5);
  EXPECT_EQ(Emitted(), kGlow);
}

// Viewer and player face each other along z at x = 0 and height 1, with wall A halfway between
// them. Moving a wall in x takes it into or out of that line.
class SeeThrough : public testing_support::SimWorld {
 protected:
  SeeThrough() {
    player = Create("Player")->transform();
    player->SetPosition({0.f, 1.f, 5.f});
    auto* viewer = Create("Viewer");
    viewer->transform()->SetPosition({0.f, 1.f, -5.f});
    controller = viewer->AddComponent<game::TransparencyController>();
    controller->player = player;
    // The mask is a set of bits, so layer 9 becomes 1 << 9 = 512, and only objects on that layer
    // can count as walls.
    controller->layerMask = 1 << kWallLayer;
    wallA = Wall("WallA", 0.f);
    wallB = Wall("WallB", 30.f);  // out of the way
    // The share of the remaining gap that one frame at 60 frames a second closes. A duration of
    // 0.5 s, for instance, would give 1/30. Tests that use it rely on the fixture's frame rate
    // staying at 60.
    k = engine::Mathf::Clamp01((1.f / 60.f) / controller->fadeDuration);
  }

  engine::MeshRenderer* Wall(const char* name, float x) {
    auto* go = Create(name);
    go->SetLayer(kWallLayer);
    go->transform()->SetPosition({x, 1.f, 0.f});
    go->AddComponent<engine::BoxCollider>()->SetSize({4.f, 4.f, 0.5f});
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    engine::Material* shared = engine::Material::Create("Lit");
    shared->SetColor("_BaseColor", {1.f, 1.f, 1.f, 1.f});
    renderer->SetSharedMaterial(shared);
    return renderer;
  }
  // Reads the renderer's own material. The checks on walls that must stay untouched read
  // sharedMaterial() instead.
  static float Alpha(engine::MeshRenderer* r) { return r->material()->GetColor("_BaseColor").a; }

  static constexpr int kWallLayer = 9;
  engine::Transform* player = nullptr;
  game::TransparencyController* controller = nullptr;
  engine::MeshRenderer* wallA = nullptr;
  engine::MeshRenderer* wallB = nullptr;
  float k = 0.f;
};

TEST_F(SeeThrough, AWallInTheWayFadesStepByStepTowardsItsTransparency) {
  Step();
  EXPECT_NEAR(Alpha(wallA), 1.f + (0.3f - 1.f) * k, 1e-5f);
  engine::Material* m = wallA->material();
  EXPECT_FLOAT_EQ(m->GetFloat("_Surface"), 1.f);
  EXPECT_FLOAT_EQ(m->GetFloat("_AlphaClip"), 0.f);
  EXPECT_EQ(m->renderQueue(), 3000);
  float last = Alpha(wallA);
  // A frame closes a fixed share of what is left, so alpha keeps falling by ever smaller amounts
  // and approaches 0.3 without reaching it. That is why both comparisons in the loop are strict.
  for (int i = 0; i < 300; ++i) {
    Step();
    ASSERT_LT(Alpha(wallA), last);
    ASSERT_GT(Alpha(wallA), 0.3f);
    last = Alpha(wallA);
  }
  EXPECT_NEAR(last, 0.3f, 1e-3f);
  EXPECT_EQ(controller->previousRenderer.Get(), wallA);
  EXPECT_EQ(wallB->sharedMaterial()->GetColor("_BaseColor").a, 1.f) << "a wall out of the way is left alone";
}

TEST_F(SeeThrough, ASecondWallGivesTheFirstOneStepBackAndNoHitGivesTheLastOneStepBack) {
  Step(30);
  const float faded = Alpha(wallA);
  // The walls trade places between two frames, so the controller goes straight from one hit to
  // another with no empty frame between.
  wallA->transform()->SetPosition({30.f, 1.f, 10.f});
  wallB->transform()->SetPosition({0.f, 1.f, 0.f});
  Step();
  // One step of the same size back towards opaque. With faded at 0.5 and k at 0.1 this would be
  // 0.55. The first wall then keeps that value, because only the remembered renderer is restored
  // and the second wall has taken its place.
  const float backOnce = faded + (1.f - faded) * k;
  EXPECT_NEAR(Alpha(wallA), backOnce, 1e-5f);
  EXPECT_NEAR(Alpha(wallB), 1.f + (0.3f - 1.f) * k, 1e-5f);
  Step(10);
  EXPECT_NEAR(Alpha(wallA), backOnce, 1e-5f) << "only one step back";
  EXPECT_EQ(controller->previousRenderer.Get(), wallB);

  const float bFaded = Alpha(wallB);
  wallB->transform()->SetPosition({-30.f, 1.f, 0.f});
  Step();
  EXPECT_NEAR(Alpha(wallB), bFaded + (1.f - bFaded) * k, 1e-5f);
  // With the reference cleared, the ten frames that follow have nothing left to restore, so the
  // alpha stays where the single step put it.
  EXPECT_FALSE(controller->previousRenderer);
  Step(10);
  EXPECT_NEAR(Alpha(wallB), bFaded + (1.f - bFaded) * k, 1e-5f);
}

TEST_F(SeeThrough, AHitWithoutARendererChangesNothing) {
  auto* bare = Create("Post");
  bare->SetLayer(kWallLayer);
  // The post stands at z = -2, nearer to the viewer than wall A at z = 0. It takes the hit, and
  // since it has no renderer, the wall behind it must not fade either.
  bare->transform()->SetPosition({0.f, 1.f, -2.f});
  bare->AddComponent<engine::BoxCollider>();
  Step(5);
  EXPECT_FALSE(controller->previousRenderer);
  EXPECT_EQ(wallA->sharedMaterial()->GetColor("_BaseColor").a, 1.f);
}

}  // namespace
