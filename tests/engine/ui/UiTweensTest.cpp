/*
 * Drives widget and material tweens on a simulated clock and reads the values back through the
 * components. One test samples linear tweens midway and after their end, one destroys the widget
 * under a running tween, and one runs two tweens on a single material. The SimWorld fixture
 * supplies object creation, time stepping and the error count.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "tests/support/SimWorld.h"

namespace {

class UiTweenValues : public testing_support::SimWorld {};

TEST_F(UiTweenValues, WidgetValuesReachTheirEndsHalfwayAndAtTheEnd) {
  auto* go = Create("W");
  auto* image = go->AddComponent<engine::Image>();
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* rect = go->AddComponent<engine::RectTransform>();
  image->SetColor({1, 1, 1, 1});
  image->SetFillAmount(0);
  group->SetAlpha(1);
  // Frames last 0.1 s, so a 1 s linear tween moves a 0 to 1 value by 0.1 per frame. The 0.11
  // tolerance at the halfway mark therefore allows for being one frame off.
  fps = 10;
  engine::UiTweens::Fade(image, 0.f, 1.f).SetEase(engine::Ease::Linear);
  engine::UiTweens::FillAmount(image, 1.f, 1.f).SetEase(engine::Ease::Linear);
  engine::UiTweens::Fade(group, 0.f, 1.f).SetEase(engine::Ease::Linear);
  engine::UiTweens::AnchorPos(rect, {100, 50}, 1.f).SetEase(engine::Ease::Linear);
  RunFor(0.5);
  EXPECT_NEAR(image->color().a, 0.5f, 0.11f);
  EXPECT_NEAR(image->color().r, 1.f, 1e-6f);  // a fade leaves the other channels alone
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.11f);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.11f);
  // This brings the total to 1.2 s, past the 1 s end, so the final values are compared without a
  // tolerance.
  RunFor(0.7);
  EXPECT_FLOAT_EQ(image->color().a, 0.f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100.f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 50.f);
}

TEST_F(UiTweenValues, ATweenDiesSilentlyWithItsWidget) {
  auto* go = Create("W");
  auto* image = go->AddComponent<engine::Image>();
  engine::Tween t = engine::UiTweens::Color(image, {0, 0, 0, 1}, 1.f);
  Step();
  engine::Object::Destroy(go);
  RunFor(1.2);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UiTweenValues, MaterialColoursByPropertyAndFades) {
  engine::Material* m = engine::Material::Create("Standard");
  m->SetColor("_EmissionColor", {0, 0, 0, 1});
  m->SetColor({1, 0, 0, 1});
  engine::MaterialTweens::Color(m, {0, 1, 0, 1}, 0.5f, "_EmissionColor");
  // Naming no property makes the fade act on the main colour, whose red must stay at 1 while the
  // emission turns green.
  engine::MaterialTweens::Fade(m, 0.f, 0.5f);
  RunFor(0.7);
  EXPECT_FLOAT_EQ(m->GetColor("_EmissionColor").g, 1.f);
  EXPECT_FLOAT_EQ(m->color().a, 0.f);
  EXPECT_FLOAT_EQ(m->color().r, 1.f);
}

}  // namespace
