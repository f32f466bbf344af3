/*
 * Checks a line's point list and its loading from scene text. The list is sized first and filled
 * by index afterwards, and the tests read both the stored points and the number of logged errors
 * to tell an accepted write from a refused one.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SimWorld.h"

namespace engine {

namespace {

class Lines : public testing_support::SimWorld {};

TEST_F(Lines, PointsGrowFromTheOriginAndRefuseIndicesOutside) {
  auto* line = Create("Beam")->AddComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 0);
  line->SetPositionCount(3);
  line->SetPosition(2, {1, 2, 3});
  EXPECT_TRUE(Vec3::Equal(line->GetPosition(0), Vec3::Zero));
  EXPECT_TRUE(Vec3::Equal(line->GetPosition(2), Vector3(1, 2, 3)));
  // Three points allow indices 0 to 2, so writing to 3 logs one error and leaves the list as it
  // was instead of growing it.
  line->SetPosition(3, {9, 9, 9});
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(Errors(), 1);
  line->SetPositionCount(1);
  EXPECT_EQ(line->GetPositions().size(), 1u);
  // A negative count is taken as zero, which empties the list.
  line->SetPositionCount(-2);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(Lines, SceneFieldsAndSwitch) {
  SceneManager::LoadSceneFromText("Laser", R"({"objects": [{"name": "Emitter", "components": [{"type": "LineRenderer",
    "enabled": false, "fields": {"positions": [[0, 0, 0], [0, 0, 5]], "startWidth": 0.02, "endWidth": 0.04, "useWorldSpace": false}}]}]})");
  ASSERT_EQ(Errors(), 0);
  auto* line = GameObject::Find("Emitter")->GetComponent<LineRenderer>();
  EXPECT_FALSE(line->enabled());
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_FLOAT_EQ(line->endWidth(), 0.04f);
  EXPECT_FALSE(line->useWorldSpace());
  line->SetEnabled(true);
  EXPECT_TRUE(line->isActiveAndEnabled());
}

}  // namespace

}  // namespace engine
