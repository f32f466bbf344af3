/*
 * Checks where a RectTransform puts its object, given anchors, pivots, sizes and an anchored
 * position. The tests build a parent panel of known size and place children under it, then compare
 * local or world positions with values worked out by hand. A child's local point is its anchor
 * point, measured from the parent's pivot, plus its anchored position. A rectangle without a
 * parent keeps the position of its transform.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SimWorld.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

class RectPlacement : public testing_support::SimWorld {
 protected:
  // A 400 x 200 parent at (1000, 500, 0) in the world, pivot at its centre.
  RectTransform* Parent() {
    auto* go = Create("Panel");
    // The world position is set on the transform first and stays as it is when the rectangle is
    // added, because the panel has no parent.
    go->transform()->SetPosition({1000.f, 500.f, 0.f});
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta({400.f, 200.f});
    return rect;
  }
  RectTransform* Child(RectTransform* parent, const char* name = "Child") {
    return Create(name, parent->transform())->AddComponent<RectTransform>();
  }
};

TEST_F(RectPlacement, AnchorsPivotsAndAnchoredPositionPlaceTheLocalPoint) {
  struct Case {
    const char* what;
    Vector2 parentPivot, anchorMin, anchorMax, pivot, anchored;
    Vector2 local;
  };
  // For the bottom-left anchor, x is (0 - 0.5) * 400 + 10 = -190 and y is (0 - 0.5) * 200 + 10 =
  // -90. With the parent pivot in its corner, the centre lies at 0.5 * 400 = 200 and 0.5 * 200 =
  // 100. Stretched anchors are read at the child's pivot: (0, 1) picks the top-left corner (-200,
  // 100), and adding 5 gives x = -195.
  const Case cases[] = {
      {"centre anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {30, -20}},
      {"bottom-left anchor", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10}, {-190, -90}},
      {"top-right anchor", {0.5f, 0.5f}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {200, 100}},
      {"parent pivot at its corner", {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
      {"stretched, read at the pivot", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0, 1}, {5, 0}, {-195, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* parent = Parent();
    parent->SetPivot(c.parentPivot);
    RectTransform* child = Child(parent);
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.anchored);
    engine::Vector3 local = child->transform()->localPosition();
    EXPECT_NEAR(local.x, c.local.x, 1e-4f);
    EXPECT_NEAR(local.y, c.local.y, 1e-4f);
    // The child goes with its parent, so the next row starts with a fresh panel.
    engine::Object::DestroyImmediate(parent->gameObject());
  }
}

TEST_F(RectPlacement, AParentSizeChangeMovesAnchoredChildrenAndKeepsTheirDepth) {
  RectTransform* parent = Parent();
  RectTransform* child = Child(parent);
  // Depth is set on the transform directly; the layout may rewrite x and y but has to leave this z
  // alone.
  child->transform()->SetLocalPosition({0, 0, 7.f});
  child->SetAnchorMin({1, 1});
  child->SetAnchorMax({1, 1});
  RectTransform* grandchild = Child(child, "Dot");
  grandchild->SetAnchoredPosition({1, 2});
  // The top-right corner moves from (200, 100) to (800 / 2, 600 / 2) = (400, 300). The child
  // follows it while its anchored position stays zero.
  parent->SetSizeDelta({800.f, 600.f});
  EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 400.f);
  EXPECT_FLOAT_EQ(child->transform()->localPosition().y, 300.f);
  EXPECT_FLOAT_EQ(child->transform()->localPosition().z, 7.f);
  EXPECT_FLOAT_EQ(child->anchoredPosition().x, 0.f);
  // The grandchild follows its parent in the world.
  engine::Vector3 world = grandchild->transform()->position();
  EXPECT_FLOAT_EQ(world.x, 1000.f + 400.f + 1.f);
  EXPECT_FLOAT_EQ(world.y, 500.f + 300.f + 2.f);
}

TEST_F(RectPlacement, AWorldPositionConvertedIntoAnotherParentLandsOnTheSameSpot) {
  RectTransform* a = Parent();
  RectTransform* source = Child(a, "Source");
  source->SetAnchorMin({0, 1});
  source->SetAnchorMax({0, 1});
  // Measured from the top-left corner (-200, 100), this is local (-160, 70) and world (840, 570).
  source->SetAnchoredPosition({40, -30});

  auto* otherGo = Create("Other");
  otherGo->transform()->SetPosition({300.f, 100.f, 0.f});
  auto* other = otherGo->AddComponent<RectTransform>();
  other->SetSizeDelta({1000.f, 1000.f});
  RectTransform* target = Child(other, "Target");
  engine::Vector3 inOther = other->transform()->InverseTransformPoint(source->transform()->position());
  // Seen from Other at (300, 100) the point is (540, 470). It can be used directly as anchored
  // position because Target's default anchors and Other's pivot are both central; other anchors
  // would add their own offset.
  target->SetAnchoredPosition({inOther.x, inOther.y});
  EXPECT_NEAR(target->transform()->position().x, source->transform()->position().x, 1e-3f);
  EXPECT_NEAR(target->transform()->position().y, source->transform()->position().y, 1e-3f);
  // A check against a hand-computed value, since the two comparisons above would also pass if both
  // objects were misplaced alike.
  EXPECT_NEAR(source->transform()->position().x, 1000.f - 200.f + 40.f, 1e-3f);
}

TEST_F(RectPlacement, ARectangleFromASceneFilePlacesItsObjectAndARootKeepsItsPose) {
  engine::SceneManager::LoadSceneFromText("Ui", R"({"objects": [
    {"name": "Canvas", "position": [50, 60, 0], "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920], "anchoredPosition": [5, 5]}}],
     "children": [
      {"name": "Card", "components": [{"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 200]}}]}]}]})");
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* card = engine::GameObject::Find("Canvas/Card");
  ASSERT_NE(card, nullptr);
  // The canvas is a root, so its anchored position of 5 has no effect and the scene position 50
  // stands.
  EXPECT_FLOAT_EQ(canvas->transform()->position().x, 50.f);
  // The card hangs on the bottom-left corner of a 1080 x 1920 canvas with a central pivot, which
  // is local (-540, -960).
  EXPECT_FLOAT_EQ(card->transform()->localPosition().x, -540.f + 100.f);
  EXPECT_FLOAT_EQ(card->transform()->localPosition().y, -960.f + 200.f);
  EXPECT_FLOAT_EQ(card->transform()->position().y, 60.f - 960.f + 200.f);
}

}  // namespace
