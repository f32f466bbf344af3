/*
 * Runs the grab point jobs on a level held as JSON, then checks the rewritten document and, once
 * it is loaded as a scene, the points and links it produces. Requests are flags in the components'
 * fields: a pass carries them out and writes them back as false, so a further pass changes
 * nothing. An object the jobs do not concern is compared before and after to show that it is left
 * alone. The file variant and the text layout it should produce are tested as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/JsonLayout.h"
#include "engine/scene/SceneManager.h"
#include "game/Movement/Climbing/GrabPointAuthoring.h"
#include "game/Movement/Climbing/HandlePointConnection.h"
#include "tests/game/climbing/ClimbingWorld.h"

namespace climbing_test {
using Json = nlohmann::ordered_json;

namespace {

// Links over one ledge with its row, and a bystander the jobs must leave as written.
const char* kLevel = R"({"objects": [
  {"id": "links", "name": "Links", "components": [{"type": "Climbing.HandlePointConnection", "fields": {}}],
   "children": [
    {"id": "ledge", "name": "Ledge", "position": [2, 1, 3], "children": [
      {"id": "row", "name": "Row", "components": [{"type": "Climbing.HandlePoints", "id": "rowGroup",
        "fields": {"pointType": "Pole", "createIndicators": true}}]}]}]},
  {"id": "sign", "name": "Sign", "position": [9, 0, 0], "tag": "Player",
   "components": [{"type": "Climbing.DetectionCharacterController", "fields": {"LedgeRayLength": 2.5}}]}]})";

// Adds lookups by id. They return references into the document passed in, so a test edits the
// level through them, and after each Apply they must be called again on the new result.
class Authoring : public ClimbingWorld {
 protected:
  // Searches depth first and returns the first object with this id, at any depth and whether it is
  // a scene object or a component. An unknown id gives a null value.
  static Json& Node(Json& doc, const std::string& id) {
    // Static because a reference to it is returned and has to outlive the call.
    static Json none;
    // A std::function, since the lambda calls itself and needs a name it can capture.
    std::function<Json*(Json&)> find = [&](Json& j) -> Json* {
      if (j.is_object() && j.value("id", std::string()) == id) return &j;
      if (j.is_structured())
        for (auto& v : j)
          if (Json* hit = find(v)) return hit;
      return nullptr;
    };
    Json* hit = find(doc);
    return hit ? *hit : none;
  }
  static Json& RowFields(Json& doc) { return Node(doc, "rowGroup")["fields"]; }
  static Json& Kids(Json& doc) { return Node(doc, "row")["children"]; }
};

TEST_F(Authoring, TheJobsWriteTheRowAndTheLinksBackAndLeaveTheRestAsWritten) {
  Json doc = Json::parse(kLevel);
  // Copied before the jobs run, so the comparisons have an untouched original.
  const Json sign = doc["objects"][1];
  auto first = C::GrabPointAuthoring::Apply(doc, "Level.json");
  ASSERT_TRUE(first);
  ASSERT_EQ(Kids(*first).size(), 2u) << "the two ends";
  EXPECT_FALSE(RowFields(*first)["createIndicators"].get<bool>());
  EXPECT_EQ(RowFields(*first)["pointPrefab"], "template:Climbing/GPoint");
  std::string left = Kids(*first)[0]["id"], right = Kids(*first)[1]["id"];
  EXPECT_NE(left, right);
  EXPECT_EQ((*first)["objects"][1], sign);

  // The author moves the ends apart and asks for the row, then the links.
  Kids(*first)[0]["position"] = {0, 0, 0};
  // The ends are now 1.7 apart. Points stand every 0.5, giving 0, 0.5, 1 and 1.5, so there are
  // four and the right end comes to rest at 1.5 instead of 1.7.
  Kids(*first)[1]["position"] = {1.7, 0, 0};
  RowFields(*first)["updatePoints"] = true;
  Node(*first, "links")["components"][0]["fields"]["updateConnections"] = true;
  auto second = C::GrabPointAuthoring::Apply(*first, "Level.json");
  ASSERT_TRUE(second);
  EXPECT_EQ(Kids(*second).size(), 4u);
  EXPECT_EQ((*second)["objects"][1], sign);

  // Goes through text and the scene loader, so the written ids and references must resolve to live
  // points and not merely look right as JSON.
  engine::SceneManager::LoadSceneFromText("Level", second->dump());
  auto* group = engine::GameObject::Find("Links/Ledge/Row")->GetComponent<C::HandlePoints>();
  ASSERT_EQ(group->pointsInOrder.size(), 4u);
  const float xs[] = {0.f, 0.5f, 1.f, 1.5f};
  for (size_t i = 0; i < 4; ++i) {
    C::Point* p = group->pointsInOrder[i].Get();
    ASSERT_NE(p, nullptr);
    // The ledge stands at x = 2, which shifts the row's local positions: the last point is at 3.5.
    EXPECT_NEAR(p->transform()->position().x, 2.f + xs[i], 1e-5f);
    EXPECT_EQ(p->type, C::PointType::Pole);
  }
  EXPECT_EQ(group->furthestRight.Get(), group->pointsInOrder[3].Get());
  C::Point* second0 = group->pointsInOrder[1].Get();
  // The point at 0.5 has others at 0, 1 and 1.5. Only the last is far enough away to be linked, in
  // the +x direction.
  ASSERT_EQ(second0->neighbours.size(), 1u) << "its two neighbours 0.5 away are out of range; the one 1.0 away is in";
  EXPECT_EQ(second0->neighbours[0].target.Get(), group->pointsInOrder[3].Get());
  EXPECT_TRUE(engine::Vec3::Equal(second0->neighbours[0].direction, {1.f, 0.f, 0.f}));
  EXPECT_FALSE(engine::GameObject::Find("Links")->GetComponent<C::HandlePointConnection>()->updateConnections);
}

// The first pass still has work to do, as createIndicators is on in the source level. The second
// finds no flag set and must return an equal document, so ids may not be generated anew on each
// pass.
TEST_F(Authoring, NothingSwitchedOnChangesNothingAndTheFileIsWrittenAsAPersonWould) {
  auto once = C::GrabPointAuthoring::Apply(Json::parse(kLevel), "Level.json");
  ASSERT_TRUE(once);
  auto again = C::GrabPointAuthoring::Apply(*once, "Level.json");
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *once) << "ids and fields are stable";

  // The process id keeps test processes running at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("grab-points-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / "Level.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // ApplyToFile reads it.
  std::ofstream(file) << kLevel;
  ASSERT_TRUE(C::GrabPointAuthoring::ApplyToFile(file));
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  EXPECT_EQ(Json::parse(text.str()), *once);
  EXPECT_NE(text.str().find("\"position\": [-0.4, 0.0, 0.0]"), std::string::npos) << text.str();
  std::filesystem::remove_all(dir);

  EXPECT_FALSE(C::GrabPointAuthoring::ApplyToFile(dir / "missing.json"));
  // Valid JSON without an objects list is refused with an empty result.
  EXPECT_FALSE(C::GrabPointAuthoring::Apply(Json::parse(R"({"scene": 1})"), "Bad.json"));
}

// Only line breaks may differ, so the text must parse back to the same value. The long list has
// more than 100 characters of strings and is broken up, while the comma and colon inside a string
// must not be taken for separators.
TEST_F(Authoring, LayoutKeepsShortListsOnOneLine) {
  Json j = Json::parse(R"({"a": [1, 2, 3], "b": {"c": "x, y: z"}, "long": [)" + std::string(R"("aaaaaaaaaaaaaaaaaaaa",)") +
                       R"("bbbbbbbbbbbbbbbbbbbbbbbbb", "ccccccccccccccccccccccccc", "ddddddddddddddddddddddd", "eeeeeeeeeeeeeeeeeeee"]})");
  std::string text = engine::JsonLayout::Write(j);
  EXPECT_EQ(Json::parse(text), j);
  EXPECT_NE(text.find("\"a\": [1, 2, 3]"), std::string::npos);
  EXPECT_NE(text.find("\"b\": {\"c\": \"x, y: z\"}"), std::string::npos) << "strings are left alone";
  EXPECT_NE(text.find("\"long\": [\n"), std::string::npos) << text;
}

}  // namespace

}  // namespace climbing_test
