/*
 * Builds navigation meshes from plain boxes and checks the paths and nearest points they give. The
 * mesh tests follow one course: boxes go into a NavGeometry, Build turns them into a mesh under
 * some NavSettings, and FindPath or NearestPoint is asked about it. Obstacles are laid onto a
 * built mesh and count only after Update, so a test that adds one must call Update before it looks
 * for the effect. The last test builds no mesh and reads the settings from project text instead,
 * using the fixture's log to check the complaints.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/ProjectSettings.h"
#include "tests/engine/nav/NavFixture.h"

using engine::NavGeometry;
using engine::NavMesh;
using engine::NavPath;
using engine::NavPathStatus;
using engine::NavSettings;
using engine::Quaternion;
using engine::Vector3;
using nav_test::Footprint;

namespace {

const Quaternion kLevel = engine::Quat::Identity;

// A box given by its top face's centre.
void Slab(NavGeometry& g, const Vector3& top, const Vector3& size, const Quaternion& r = kLevel) {
  // AddBox wants the centre and half extents. The centre lies half the height below the top along
  // the box's own up axis, so the offset is turned by `r`; a tilted slab then still has its top
  // face centred on `top`.
  g.AddBox(top - engine::Quat::Rotate(r, Vector3(0.0f, size.y * 0.5f, 0.0f)), r, size * 0.5f);
}

// The walkable top lies at y = 0. With the default 5 the floor spans -5 to 5 on x and z, and an
// agent of radius 0.5 can stand out to 4.5.
NavGeometry Floor(float halfWidth = 5.0f) {
  NavGeometry g;
  Slab(g, Vector3(0.0f), Vector3(halfWidth * 2, 1.0f, halfWidth * 2));
  return g;
}

class NavMeshTest : public nav_test::NavFixture {};

// Each setting changes what the agent may walk: a path from one side to the other runs straight
// through what is allowed and finds no way through what is not.
TEST_F(NavMeshTest, AgentSettingsDecideWhatIsWalkable) {
  struct Case {
    const char* name;
    NavSettings settings;
    // A plain function pointer, so the layouts below must be lambdas that capture nothing.
    void (*lay)(NavGeometry&);  // something across the middle of a 10 m floor, x from -1 to 1
    bool passes;
  };
  NavSettings base;
  // Starts from the defaults each time, so a case differs from them in one setting only.
  auto with = [&](auto set) {
    NavSettings s = base;
    set(s);
    return s;
  };
  // The top is at 0.25 and the slab is 0.25 thick, so it rests on the floor without a gap beneath.
  // At 10 m deep it reaches both floor edges and leaves no way round.
  auto step = [](NavGeometry& g) { Slab(g, Vector3(0.0f, 0.25f, 0.0f), Vector3(2, 0.25f, 10)); };
  auto ramp = [](NavGeometry& g) {  // up at 30 degrees onto a 1 m shelf, down the other side
    // Rising 1 m at 30 degrees takes 1 / tan 30 = 1.73 m of ground and 2 m of slope; the 2.2 m
    // slab runs 0.1 m past each end, so no crack parts it from floor or shelf.
    const float run = 1.0f / std::tan(glm::radians(30.0f)), length = 2.2f;  // 2 m of slope, overlapping its ends
    Slab(g, Vector3(0, 1, 0), Vector3(2, 1, 10));
    Slab(g, Vector3(-1 - run * 0.5f, 0.5f, 0), Vector3(length, 0.05f, 10), engine::Quat::Euler(0, 0, 30));
    Slab(g, Vector3(1 + run * 0.5f, 0.5f, 0), Vector3(length, 0.05f, 10), engine::Quat::Euler(0, 0, -30));
  };
  auto beam = [](NavGeometry& g) { Slab(g, Vector3(0, 2.5f, 0), Vector3(2, 1, 10)); };  // 1.5 m headroom
  // The posts cover z from -5.2 to -0.8 and from 0.8 to 5.2, past the floor's edges at 5. A radius
  // of 0.5 leaves 0.6 m of the gap for the agent's centre, while a radius of 1 would need 2 m.
  auto gap = [](NavGeometry& g) {  // two posts 1.6 m apart across the middle
    Slab(g, Vector3(0, 2, -3), Vector3(2, 2, 4.4f));
    Slab(g, Vector3(0, 2, 3), Vector3(2, 2, 4.4f));
  };
  const Case cases[] = {
      {"a 25 cm step within the step height", with([](NavSettings& s) { s.stepHeight = 0.4f; }), step, true},
      {"a 25 cm step above it", with([](NavSettings& s) { s.stepHeight = 0.15f; }), step, false},
      {"a 30 degree ramp under the slope limit", with([](NavSettings& s) { s.maxSlope = 45; }), ramp, true},
      {"a 30 degree ramp over it", with([](NavSettings& s) { s.maxSlope = 20; }), ramp, false},
      {"a low beam over a short agent", with([](NavSettings& s) { s.agentHeight = 1.2f; }), beam, true},
      {"a low beam over a tall agent", with([](NavSettings& s) { s.agentHeight = 2.0f; }), beam, false},
      {"a 1.6 m gap for a thin agent", with([](NavSettings& s) { s.agentRadius = 0.5f; }), gap, true},
      {"a 1.6 m gap for a wide agent", with([](NavSettings& s) { s.agentRadius = 1.0f; }), gap, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavGeometry g = Floor();
    c.lay(g);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(g, c.settings));
    NavPath path = mesh.FindPath(Vector3(-3.5f, 0, 0), Vector3(3.5f, 0, 0));
    // Both ends must be on the mesh even when the way is blocked. Otherwise a blocked case could
    // pass just because an end point was not found.
    ASSERT_NE(path.status, NavPathStatus::Invalid);
    EXPECT_EQ(path.status == NavPathStatus::Complete, c.passes);
    if (c.passes) {
      // The ends are 7 m apart. The ramp is the longest way over: 1.54 m of floor, two slopes of 2
      // m and a 2 m shelf make about 7.54 m.
      EXPECT_LT(path.Length(), 9.0f);  // across, not around: the thing spans the floor
    }
  }
}

TEST_F(NavMeshTest, PathsKeepTheAgentRadiusFromObstaclesAndComeBackWhenTheyGo) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(Floor(), NavSettings{}));
  const Vector3 from(0, 0, -4), to(0, 0, 4);
  NavPath open = mesh.FindPath(from, to);
  ASSERT_EQ(open.status, NavPathStatus::Complete);
  // A clear straight line has just its start and its end as corners.
  ASSERT_EQ(open.corners.size(), 2u);

  // A 2 m cube standing on the floor, squarely across the line from `from` to `to`.
  Footprint statue{Vector3(0, 1, 0), Vector3(1, 1, 1), 0};
  unsigned id = mesh.AddObstacle(statue.center, statue.half, statue.yaw);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(mesh.FindPath(from, to).corners, open.corners) << "an obstacle counts from the next update";
  EXPECT_TRUE(mesh.Update());
  EXPECT_FALSE(mesh.Update()) << "nothing left to apply";
  NavPath around = mesh.FindPath(from, to);
  ASSERT_EQ(around.status, NavPathStatus::Complete);
  EXPECT_GT(around.corners.size(), 2u);
  // Clearance samples the whole path and not just its corners, so a segment cutting past the
  // statue's edge would show. The 2 cm is tolerance on the 0.5 m agent radius.
  EXPECT_GE(statue.Clearance(around.corners), 0.5f - 0.02f);

  // A removal waits for Update just as an addition does. The corners must then equal the first
  // path's exactly, so no trace of the carve is left.
  mesh.RemoveObstacle(id);
  mesh.Update();
  EXPECT_EQ(mesh.FindPath(from, to).corners, open.corners);
}

TEST_F(NavMeshTest, ATurnedObstacleCarvesItsOwnFootprint) {
  // A long thin wall turned 30 degrees: points just off its turned sides are taken out of it, and
  // points off its unturned outline but clear of the turned one stay where they are.
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(Floor(), NavSettings{}));
  Footprint wall{Vector3(0, 1, 0), Vector3(0.25f, 1, 3), 30};
  mesh.AddObstacle(wall.center, wall.half, wall.yaw);
  mesh.Update();
  const float reach = wall.half.x + 0.5f;  // the carved half width
  // The wall's own axes on the ground: `along` is its long z axis, (0.5, 0.87) for 30 degrees, and
  // `across` is at right angles to it.
  const Vector3 along(std::sin(glm::radians(30.0f)), 0, std::cos(glm::radians(30.0f)));
  const Vector3 across(along.z, 0, -along.x);
  for (float t : {-2.0f, 0.0f, 2.0f}) {
    // This is 0.55 m from the wall's middle line, so 0.3 m off its face and within the carved 0.75
    // m. The nearest point must move out to about 0.5 m from the face, with 0.1 m allowed.
    Vector3 inside = along * t + across * (reach - 0.2f), out;
    ASSERT_TRUE(mesh.NearestPoint(inside, out));
    EXPECT_GE(wall.Clearance(out), 0.5f - 0.1f) << t;
  }
  // Unturned, the wall would reach 0.75 m in x and cover x = 0.6. Turned, its middle line is 1.77
  // m away from this point, so nothing may move it.
  Vector3 clear(0.6f, 0, -2.5f), out;  // inside the unturned wall's reach, well clear of the turned one
  ASSERT_TRUE(mesh.NearestPoint(clear, out));
  EXPECT_LT(engine::Vec3::Distance(out, clear), 0.05f);
}

TEST_F(NavMeshTest, CompletePartialAndNoPaths) {
  // Two floors with a 4 m gap between them: x in [-5, 5] and [9, 19].
  NavGeometry g = Floor();
  Slab(g, Vector3(14, 0, 0), Vector3(10, 1, 10));
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(g, NavSettings{}));
  struct Case {
    const char* name;
    Vector3 from, to;
    NavPathStatus status;
    // For the partial case this is 4.5: the first floor ends at x = 5, less the agent radius of
    // 0.5. Invalid cases have no corners, so their value is not read.
    Vector3 end;  // the last corner
  };
  const Case cases[] = {
      {"on one floor", Vector3(-2, 0, 0), Vector3(3, 0, 1), NavPathStatus::Complete, Vector3(3, 0, 1)},
      {"to the other floor: as near as the first allows", Vector3(0, 0, 0), Vector3(14, 0, 0),
       NavPathStatus::Partial, Vector3(4.5f, 0, 0)},
      {"to nowhere near the mesh", Vector3(0, 0, 0), Vector3(60, 0, 0), NavPathStatus::Invalid, Vector3(0)},
      {"from nowhere near the mesh", Vector3(0, 30, 0), Vector3(2, 0, 0), NavPathStatus::Invalid, Vector3(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavPath p = mesh.FindPath(c.from, c.to);
    EXPECT_EQ(p.status, c.status);
    // Leaves before front() and back(), which must not be called on an empty list.
    if (c.status == NavPathStatus::Invalid) {
      EXPECT_TRUE(p.corners.empty());
      continue;
    }
    ASSERT_GE(p.corners.size(), 2u);
    EXPECT_LT(engine::Vec3::Distance(p.corners.front(), c.from), 0.05f);
    EXPECT_LT(engine::Vec3::Distance(p.corners.back(), c.end), 0.15f);
  }
  // The last corner stops at the first floor's edge, but `target` keeps the point on the second
  // floor that was asked for.
  EXPECT_LT(engine::Vec3::Distance(mesh.FindPath(Vector3(0), Vector3(14, 0, 0)).target, Vector3(14, 0, 0)), 0.05f)
      << "a partial path still knows the target's own mesh point";
}

TEST_F(NavMeshTest, OffMeshPointsAreTakenToTheNearestMeshPoint) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(Floor(), NavSettings{}));
  mesh.AddObstacle(Vector3(0, 1, 0), Vector3(1, 1, 1), 0);
  mesh.Update();
  struct Case {
    const char* name;
    Vector3 at, nearest;
    float within;
  };
  // The statue's box ends at z = 1 and the agent radius carries the carve to 1.5. Expecting 1.625
  // within 0.15 accepts about 1.48 to 1.77, which covers a carve edge up to one 0.25 m cell
  // further out.
  const Case cases[] = {
      {"on the mesh", Vector3(3, 0, 3), Vector3(3, 0, 3), 0.01f},
      {"above it", Vector3(2, 3, -2), Vector3(2, 0, -2), 0.01f},
      {"past the floor's edge", Vector3(7, 0, 1), Vector3(4.5f, 0, 1), 0.1f},
      {"far past it", Vector3(11, 0, -2), Vector3(4.5f, 0, -2), 0.1f},
      // A carve takes whole cells: its edge may lie up to one cell (0.25 m) beyond the box.
      {"inside the statue", Vector3(0.2f, 0, 1.2f), Vector3(0.2f, 0, 1.5f + 0.125f), 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vector3 out;
    ASSERT_TRUE(mesh.NearestPoint(c.at, out));
    EXPECT_LT(engine::Vec3::Distance(out, c.nearest), c.within) << out.x << " " << out.y << " " << out.z;
  }
  Vector3 out;
  // The mesh ends 35.5 m away from this point, whereas the case at x = 11 is 6.5 m off and still
  // finds it.
  EXPECT_FALSE(mesh.NearestPoint(Vector3(40, 0, 0), out)) << "beyond the widest search";
}

TEST_F(NavMeshTest, TheSameGeometryGivesTheSamePaths) {
  NavGeometry g = Floor(8);
  // Walls stand at x = -6, -3, 0, 3 and 6. Even ones cover z from -5 to 1 and odd ones from -1 to
  // 5, so their free ends alternate and the path has to bend.
  for (int i = 0; i < 5; ++i) Slab(g, Vector3(-6 + 3 * i, 1.5f, (i % 2) ? 2.0f : -2.0f), Vector3(1, 1.5f, 6));
  NavMesh a, b;
  ASSERT_TRUE(a.Build(g, NavSettings{}));
  ASSERT_TRUE(b.Build(g, NavSettings{}));
  EXPECT_EQ(a.polygonCount(), b.polygonCount());
  const Vector3 from(-7, 0, 7), to(7, 0, -7);
  NavPath pa = a.FindPath(from, to), pb = b.FindPath(from, to);
  ASSERT_EQ(pa.status, NavPathStatus::Complete);
  EXPECT_GT(pa.corners.size(), 4u) << "it weaves between the walls";
  // Compared without tolerance: two builds from the same boxes must agree to the last bit.
  EXPECT_EQ(pa.corners, pb.corners);
  EXPECT_EQ(a.FindPath(from, to).corners, pa.corners) << "asking again changes nothing";
}

TEST_F(NavMeshTest, NavigationSettingsComeFromProjectSettings) {
  engine::ProjectSettings::LoadFromText(R"({"navigation": {"agentRadius": 0.3, "agentHeight": 1.5,
    "stepHeight": 0.2, "maxSlope": 30, "cellSize": 0.1, "cellHeight": 0.05}})");
  const NavSettings& s = engine::ProjectSettings::navigation();
  EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
  EXPECT_FLOAT_EQ(s.agentHeight, 1.5f);
  EXPECT_FLOAT_EQ(s.stepHeight, 0.2f);
  EXPECT_FLOAT_EQ(s.maxSlope, 30.0f);
  EXPECT_FLOAT_EQ(s.cellSize, 0.1f);
  EXPECT_FLOAT_EQ(s.cellHeight, 0.05f);

  // The same three settings were valid in the first load. They must now return to the defaults and
  // not keep 30, 0.1 and 0.3 from before.
  engine::ProjectSettings::LoadFromText(R"({"navigation": {"maxSlope": 90, "cellSize": 0, "agentRadius": "wide"}})");
  const NavSettings defaults;
  EXPECT_FLOAT_EQ(engine::ProjectSettings::navigation().maxSlope, defaults.maxSlope);
  EXPECT_FLOAT_EQ(engine::ProjectSettings::navigation().cellSize, defaults.cellSize);
  EXPECT_FLOAT_EQ(engine::ProjectSettings::navigation().agentRadius, defaults.agentRadius);
  EXPECT_TRUE(Logged("project.json: navigation.maxSlope is out of range: 90"));
  EXPECT_TRUE(Logged("project.json: navigation.cellSize is out of range: 0"));
  // A value of the wrong type gets the same message as a number out of range, and is quoted as it
  // stood in the text.
  EXPECT_TRUE(Logged("project.json: navigation.agentRadius is out of range: \"wide\""));
}

}  // namespace
