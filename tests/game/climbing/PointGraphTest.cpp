/*
 * Tests how rows of climbing points are built and how points are linked into a graph. The
 * components work through switches: a test sets a flag such as updatePoints or updateConnections,
 * calls Update itself, and finds the job done and the flag cleared. HandlePoints makes the two
 * ends first and then fills the row between them, so the order of these jobs matters.
 * HandlePointConnection then links points by distance and by angle, and tells DrawLine to drop its
 * lines when the links change.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Movement/Climbing/DrawLine.h"
#include "game/Movement/Climbing/HandlePointConnection.h"
#include "tests/game/climbing/ClimbingWorld.h"

namespace climbing_test {
using engine::Vector2;

namespace {

class PointGraph : public ClimbingWorld {
 protected:
  // A group whose ends were created by its own job and then moved `apart` along x.
  C::HandlePoints* RowWithEnds(float apart) {
    engine::GameObject* ledge = Create("Ledge");
    // The parent is moved off the origin, so a row built from world positions instead of local
    // ones would give wrong numbers.
    ledge->transform()->SetPosition({2.f, 1.f, 3.f});
    auto* group = Create("Points", ledge->transform())->AddComponent<C::HandlePoints>();
    // Set before the job runs, because the new ends take their type from the group at that moment.
    group->pointType = C::PointType::Pole;
    group->createIndicators = true;
    group->Update();
    // The job puts both ends near the centre of the group. Local positions give the row a known
    // start and length, with the left end at x 0.
    group->furthestLeft->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    group->furthestRight->transform()->SetLocalPosition({apart, 0.f, 0.f});
    return group;
  }

  // Local x of the listed points in row order. It dereferences each entry, so it is meant for rows
  // without empty ones.
  std::vector<float> RowX(const C::HandlePoints* group) {
    std::vector<float> xs;
    for (const auto& p : group->pointsInOrder) xs.push_back(p->transform()->localPosition().x);
    return xs;
  }

  // Places a point in world space, whatever its parent. The yaw matters for links, as directions
  // are read in the point's own axes.
  C::Point* PointAt(engine::Transform* parent, const Vector3& position, float yaw = 0.f) {
    engine::GameObject* go = Create("P", parent);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Quat::Euler(0.f, yaw, 0.f));
    return go->AddComponent<C::Point>();
  }
};

TEST_F(PointGraph, TheEndsAreMadeFromTheTemplateNearTheGroupCentreWithItsType) {
  C::HandlePoints* group = RowWithEnds(1.f);
  ASSERT_TRUE(group->furthestLeft && group->furthestRight);
  EXPECT_FALSE(group->createIndicators) << "the job clears its switch";
  EXPECT_EQ(group->furthestLeft->transform()->parent(), group->transform());
  EXPECT_EQ(group->furthestLeft->type, C::PointType::Pole);
  EXPECT_EQ(group->furthestRight->type, C::PointType::Pole);
  EXPECT_EQ(group->GetComponentsInChildren<C::Point>().size(), 2u);
}

// The distance between the ends before the build, and the local x values expected afterwards.
struct RowCase {
  float apart;
  std::vector<float> row;
};

class Rows : public PointGraph, public ::testing::WithParamInterface<RowCase> {};

// Steps are 0.5 long, and whatever is left over is cut off. For 1.7 there are three full steps, so
// the right end moves back from 1.7 to 1.5; for 2.0 there are four and it stays; for 0.3 there is
// none and the left end stands alone.
TEST_P(Rows, TheRowStepsFromTheLeftEndAndPullsTheRightEndOntoTheLastStep) {
  C::HandlePoints* group = RowWithEnds(GetParam().apart);
  group->updatePoints = true;
  group->Update();
  EXPECT_FALSE(group->updatePoints);
  std::vector<float> xs = RowX(group);
  ASSERT_EQ(xs.size(), GetParam().row.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], GetParam().row[i], 1e-5f) << "entry " << i;
  EXPECT_EQ(group->pointsInOrder.front().Get(), group->furthestLeft.Get());
  for (const auto& p : group->pointsInOrder) EXPECT_EQ(p->type, C::PointType::Pole);
}

INSTANTIATE_TEST_SUITE_P(Spacing, Rows,
                         ::testing::Values(RowCase{1.7f, {0.f, 0.5f, 1.f, 1.5f}},
                                           RowCase{2.f, {0.f, 0.5f, 1.f, 1.5f, 2.f}},
                                           RowCase{0.3f, {0.f}}));

TEST_F(PointGraph, AShortRowLeavesTheRightEndWhereItIsAndARebuildReplacesTheOldPoints) {
  C::HandlePoints* group = RowWithEnds(0.3f);
  group->updatePoints = true;
  group->Update();
  EXPECT_NEAR(group->furthestRight->transform()->localPosition().x, 0.3f, 1e-6f) << "neither moved nor listed";

  group->furthestRight->transform()->SetLocalPosition({1.7f, 0.f, 0.f});
  // Built twice in a row on purpose: the second build has to remove the two points between the
  // ends that the first one made, or the count would be 6 instead of 4.
  group->updatePoints = true;
  group->Update();
  group->updatePoints = true;
  group->Update();
  Step();  // the replaced points go at the end of the frame
  EXPECT_EQ(group->GetComponentsInChildren<C::Point>().size(), 4u) << "a rebuild does not pile up points";
}

TEST_F(PointGraph, DeleteAllRemovesEveryPointAtOnceEndsIncluded) {
  C::HandlePoints* group = RowWithEnds(1.7f);
  group->updatePoints = true;
  group->Update();
  // Unlike a rebuild, this job removes its points immediately, so no frame is run before the
  // check. The search includes inactive objects too.
  group->deleteAll = true;
  group->Update();
  EXPECT_TRUE(group->GetComponentsInChildren<C::Point>(true).empty());
  EXPECT_TRUE(group->pointsInOrder.empty());
  EXPECT_FALSE(group->furthestLeft);
}

TEST_F(PointGraph, JobsWithoutTheirPiecesLogAndChangeNothing) {
  auto* group = Create("Points")->AddComponent<C::HandlePoints>();
  // With a content root that has no template, the first job cannot make the ends. The second job
  // then has no ends to work from, and both must leave the group empty.
  engine::Content::SetRoot(std::string(TWOFOLD_SOURCE_DIR) + "/tests/fixtures/gameplay");  // no point template
  group->createIndicators = true;
  group->Update();
  EXPECT_TRUE(Logged("No Point Prefab Found"));
  EXPECT_FALSE(group->furthestLeft);

  group->updatePoints = true;
  group->Update();
  EXPECT_TRUE(Logged("No edges Indicators Found"));
  EXPECT_TRUE(group->pointsInOrder.empty());
}

TEST_F(PointGraph, TheClosestPointIsTheFirstOfEqualsAndNoneForAnEmptyRow) {
  auto* group = Create("Points")->AddComponent<C::HandlePoints>();
  EXPECT_EQ(group->GetClosestPoint({0.f, 0.f, 0.f}), nullptr);
  C::Point* a = PointAt(group->transform(), {-1.f, 0.f, 0.f});
  C::Point* b = PointAt(group->transform(), {1.f, 0.f, 0.f});
  C::Point* c = PointAt(group->transform(), {3.f, 0.f, 0.f});
  // The empty first entry must be skipped. Points a and b are both 1 away from the origin, and the
  // earlier one wins; from x 2.2, c is 0.8 away and b is 1.2.
  group->pointsInOrder = {nullptr, a, b, c};
  EXPECT_EQ(group->GetClosestPoint({0.f, 0.f, 0.f}), a);
  EXPECT_EQ(group->GetClosestPoint({2.2f, 0.f, 0.f}), c);
}

struct AngleCase {
  Vector3 direction;
  Vector2 candidate;
  bool valid;
};

class Directions : public PointGraph, public ::testing::WithParamInterface<AngleCase> {};

// A window reaches 22.5 degrees to either side of its direction, so right, at 90, covers 67.5 to
// 112.5 with both bounds included.
TEST_P(Directions, ACandidateCountsWithinItsDirectionsWindowBoundsIncludedWithoutWrapping) {
  auto* links = Create("Links")->AddComponent<C::HandlePointConnection>();
  EXPECT_EQ(links->IsDirectionValid(GetParam().direction, GetParam().candidate), GetParam().valid);
}

// Degrees are counted clockwise from up: 0 is (0, 1), 90 is (1, 0) and 180 is (0, -1). Sine
// therefore gives x and cosine gives y.
Vector2 AtAngle(float degrees) {
  float r = degrees * engine::Mathf::Deg2Rad;
  return {std::sin(r), std::cos(r)};
}

// Angles do not wrap at 360. Up covers -22.5 to 22.5, so a candidate at 350 is not up, and up-left
// ends at 337.5, so it is not up-left either. Points a little to the left of up therefore get no
// link in any direction.
INSTANTIATE_TEST_SUITE_P(
    Windows, Directions,
    ::testing::Values(AngleCase{{0, 1, 0}, AtAngle(10.f), true}, AngleCase{{0, 1, 0}, AtAngle(350.f), false},
                      AngleCase{{-1, 1, 0}, AtAngle(350.f), false}, AngleCase{{-1, 1, 0}, AtAngle(315.f), true},
                      AngleCase{{1, 0, 0}, AtAngle(112.5f), true}, AngleCase{{1, 0, 0}, AtAngle(113.f), false},
                      AngleCase{{0, -1, 0}, AtAngle(202.f), true}, AngleCase{{-1, 0, 0}, AtAngle(90.f), false}));

TEST_F(PointGraph, LinksGoToPointsStrictlyInRangeInEachMatchingDirection) {
  engine::GameObject* root = Create("Connections");
  auto* links = root->AddComponent<C::HandlePointConnection>();
  root->AddComponent<C::DrawLine>();
  C::Point* from = PointAt(root->transform(), {0.f, 0.f, 0.f});
  C::Point* right = PointAt(root->transform(), {1.f, 0.f, 0.f});
  C::Point* tooNear = PointAt(root->transform(), {-0.5f, 0.f, 0.f});
  C::Point* tooFar = PointAt(root->transform(), {0.f, -1.5f, 0.f});
  // 10 degrees to the left of up, at distance 1. It is in range, so the angle alone keeps it out
  // of the first point's links.
  float r = 10.f * engine::Mathf::Deg2Rad;
  C::Point* upLeft = PointAt(root->transform(), {-std::sin(r), std::cos(r), 0.f});

  links->updateConnections = true;
  links->Update();
  EXPECT_FALSE(links->updateConnections);
  ASSERT_EQ(links->allPoints.size(), 5u);

  std::vector<const C::Point*> targets;
  for (const auto& n : from->neighbours) targets.push_back(n.target.Get());
  EXPECT_EQ(targets, (std::vector<const C::Point*>{right})) << "0.5 and 1.5 apart are out; 10 degrees left of up too";
  EXPECT_TRUE(engine::Vec3::Equal(from->neighbours[0].direction, {1.f, 0.f, 0.f}));
  // Links are made for each point separately and need not go both ways. Seen from upLeft, the
  // first point lies at 170 degrees, inside the down window of 157.5 to 202.5.
  ASSERT_NE(upLeft->ReturnNeighbour(from), nullptr) << "from the up-left point the first lies down and to the right";
  EXPECT_EQ(tooNear->ReturnNeighbour(from), nullptr);
  EXPECT_EQ(tooFar->ReturnNeighbour(from), nullptr);
  EXPECT_EQ(from->ReturnNeighbour(upLeft), nullptr);
}

TEST_F(PointGraph, UpAndSlightlyRightLinksUpAndABoundaryLinksTwice) {
  engine::GameObject* root = Create("Connections");
  auto* links = root->AddComponent<C::HandlePointConnection>();
  C::Point* from = PointAt(root->transform(), {0.f, 0.f, 0.f});
  float r10 = 10.f * engine::Mathf::Deg2Rad;
  PointAt(root->transform(), {std::sin(r10), std::cos(r10), 0.f});
  links->updateConnections = true;
  links->Update();
  ASSERT_EQ(from->neighbours.size(), 1u);
  EXPECT_TRUE(engine::Vec3::Equal(from->neighbours[0].direction, {0.f, 1.f, 0.f}));

  // Reset before linking again, because an update adds to the links already there and the old link
  // would stay in the list.
  links->resetConnections = true;
  links->Update();
  EXPECT_TRUE(from->neighbours.empty());
  links->validAngleRange = 45.f;  // (1, 0) now sits on the up window's edge and inside the right one
  C::Point* side = PointAt(root->transform(), {1.f, 0.f, 0.f});
  links->updateConnections = true;
  links->Update();
  // With 45 degrees to either side, up-right covers 0 to 90 and down-right 90 to 180. A point at
  // exactly 90 is on the bound of both and also in the middle of right, which makes three links to
  // the same point.
  int toSide = 0;
  for (const auto& n : from->neighbours) toSide += n.target.Get() == side;
  EXPECT_EQ(toSide, 3) << "right, and the up-right and down-right windows whose edges it lies on";
}

TEST_F(PointGraph, LinksAreReadInTheSourcePointsAxesAndLinkingTwiceDoublesThem) {
  engine::GameObject* root = Create("Connections");
  auto* links = root->AddComponent<C::HandlePointConnection>();
  // The offset to the other point is (0, 0, -1) in world space but (1, 0, 0) in this point's axes,
  // so the link is stored as right.
  C::Point* from = PointAt(root->transform(), {0.f, 0.f, 0.f}, 90.f);  // its right is world -z
  C::Point* other = PointAt(root->transform(), {0.f, 0.f, -1.f});
  links->updateConnections = true;
  links->Update();
  ASSERT_EQ(from->neighbours.size(), 1u);
  EXPECT_TRUE(engine::Vec3::Equal(from->neighbours[0].direction, {1.f, 0.f, 0.f}));
  links->updateConnections = true;
  links->Update();
  EXPECT_EQ(from->neighbours.size(), 2u);
  // The doubled links remain in the point's own list. Here they are reduced to one connection for
  // the pair, so a line would not be drawn twice.
  auto connections = links->GetAllConnections();
  ASSERT_EQ(connections.size(), 1u) << "one per linked pair, whatever the direction or count";
  EXPECT_EQ(connections[0].target1.Get(), from);
  EXPECT_EQ(connections[0].target2.Get(), other);
}

TEST_F(PointGraph, ChangingTheLinksEmptiesTheDrawersList) {
  engine::GameObject* root = Create("Connections");
  auto* links = root->AddComponent<C::HandlePointConnection>();
  auto* drawer = root->AddComponent<C::DrawLine>();
  // One empty entry is put in, so that the clearing can be seen.
  drawer->ConnectedPoints.push_back({});
  links->resetConnections = true;
  links->Update();
  EXPECT_TRUE(drawer->refresh);
  // Clearing takes two updates: the first component raises refresh, and the drawer empties its
  // list and lowers the flag in its own Update.
  drawer->Update();
  EXPECT_TRUE(drawer->ConnectedPoints.empty());
  EXPECT_FALSE(drawer->refresh);
}

}  // namespace

}  // namespace climbing_test
