// Template instances placed in scene files: the entry's own values over the template's, ids
// inside an instance reachable as "<instance>/<inner>", overrides, nesting and the error lines.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SimWorld.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

// A script with one plain value and two kinds of reference: other points at an object, peer at a
// component. The tests need both, since an id in scene text may name either one.
class Wire : public engine::Script {
 public:
  std::string label;
  engine::Ref<GameObject> other;
  engine::Ref<Wire> peer;
  // The names bound here are the keys that scene text uses in "fields" and in overrides. A key
  // that is not bound, such as 'colour' in the bad cases below, is reported as an unknown field.
  static void Bind(engine::ClassBinder<Wire>& b) {
    b.Field("label", &Wire::label).Field("other", &Wire::other).Field("peer", &Wire::peer);
  }
};

// Points the content root at the fixture folder for the length of one test and offers lookups by
// name path. Every test in this namespace builds on it, so the templates named "Instances/..." are
// the ones under that folder.
class Instances : public testing_support::SimWorld {
 protected:
  // Wire has to be registered before the first load, because scenes and templates name it as a
  // component type. The settings are reloaded after the root is set, so that they belong to the
  // fixture project.
  Instances() {
    engine::TypeRegistry::Register<Wire>("Wire");
    engine::Content::SetRoot(std::string(TWOFOLD_SOURCE_DIR) + "/tests/fixtures/core");
    engine::ProjectSettings::Reload();
  }
  // The same order as in the constructor: first the root goes back, then the settings are read
  // again, so that the next test does not start with this project's tags and layers.
  ~Instances() override {
    engine::Content::ResetRoot();
    engine::ProjectSettings::Reload();
  }
  // Looks up by object names, not by ids. "East/Spawn/Point" is split at the first slash: "East"
  // must be the name of a root, and "Spawn/Point" goes to that root's Transform::Find. Returns
  // null when nothing matches.
  static GameObject* At(const std::string& path) {
    for (GameObject* r : engine::Engine::Current().AllRoots()) {
      auto slash = path.find('/');
      // Without a slash, find gives npos and substr(0, npos) is the whole path, so a plain root
      // name goes through the same comparison.
      if (r->name() != path.substr(0, slash)) continue;
      if (slash == std::string::npos) return r;
      // If this root lacks the rest of the path, the loop goes on, so a later root with the same
      // name can still match.
      if (engine::Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
  }
  // Null when either the object or its Wire is missing. Most callers use the result at once, so a
  // path passed here must exist or the test crashes instead of failing.
  static Wire* WireAt(const std::string& path) {
    GameObject* go = At(path);
    return go ? go->GetComponent<Wire>() : nullptr;
  }
};

// Two rooms: the first placed with its own values, children and overrides, the second as it is.
const char* kTwoRooms = R"({"objects": [
  {"id": "hub", "name": "Hub", "components": [{"type": "Wire", "id": "hubWire",
    "fields": {"label": "hub", "other": "east/spawn/point", "peer": "east/doorWire"}}]},
  {"template": "Instances/Room", "id": "east", "name": "East", "position": [5, 0, 0], "tag": "Player",
   "layer": "Player", "children": [{"id": "extra", "name": "Extra", "components": [{"type": "Wire",
     "fields": {"label": "extra", "other": "east/door"}}]}],
   "overrides": {"door": {"Wire": {"label": "east door", "other": "hub"}},
                 "room": {"Wire": {"peer": "hubWire"}},
                 "spawn/point": {"active": false}}},
  {"template": "Instances/Room", "id": "west"}
]})";

// East's entry sets name, position, tag, layer and one extra child, while west's entry sets only
// an id. Comparing the two shows which values come from the entry and which from the template.
TEST_F(Instances, AnInstanceTakesTheEntrysValuesOverTheTemplatesAndItsChildren) {
  ASSERT_NE(SceneManager::LoadSceneFromText("Rooms", kTwoRooms), nullptr);
  EXPECT_EQ(Errors(), 0);
  GameObject* east = At("East");
  ASSERT_NE(east, nullptr);
  EXPECT_TRUE(engine::Vec3::Equal(east->transform()->localPosition(), {5, 0, 0}));
  EXPECT_EQ(east->tag(), "Player");
  // The entry gives the layer by name, "Player", and the object holds its number, which is 8 in
  // the fixture project.
  EXPECT_EQ(east->layer(), 8);
  EXPECT_EQ(WireAt("East")->label, "room");  // the template's own value where nothing overrides it
  ASSERT_NE(At("East/Extra"), nullptr);
  // The extra child is written in the scene, so it has to say "east/door" with the instance's id,
  // although it ends up beside the door under the same root.
  EXPECT_EQ(WireAt("East/Extra")->other.Get(), At("East/Door"));
  // The entry without values keeps the template root's name, tag and pose.
  GameObject* west = At("Room");
  // The id "west" is no help here, because At goes by names. The second instance is found as
  // "Room", the name it took from the template.
  ASSERT_NE(west, nullptr);
  EXPECT_EQ(west->tag(), "Respawn");
  EXPECT_TRUE(engine::Vec3::Equal(west->transform()->localPosition(), {1, 0, 0}));
  // A child added by one entry belongs to that instance alone and must not leak into the template
  // or its other copies.
  EXPECT_EQ(west->transform()->Find("Extra"), nullptr);
}

// Follows references in three directions: from the scene into an instance, from an instance's
// overrides out to the scene, and between objects of the same instance.
TEST_F(Instances, ReferencesCrossTheInstanceBoundaryBothWays) {
  ASSERT_NE(SceneManager::LoadSceneFromText("Rooms", kTwoRooms), nullptr);
  // The scene reaches inside an instance, and into one nested in it.
  EXPECT_EQ(WireAt("Hub")->other.Get(), At("East/Spawn/Point"));
  // The path "east/doorWire" ends in the id of a component, so the reference resolves to the Wire
  // itself and not to the object that carries it.
  EXPECT_EQ(WireAt("Hub")->peer.Get(), WireAt("East/Door"));
  // Overrides reach out to the scene's ids.
  EXPECT_EQ(WireAt("East/Door")->label, "east door");
  EXPECT_EQ(WireAt("East/Door")->other.Get(), At("Hub"));
  // The override is keyed "room", the id of the template's root object, and replaces only peer.
  // The root's label and its other reference stay as the template has them.
  EXPECT_EQ(WireAt("East")->peer.Get(), WireAt("Hub"));
  // Each copy's own references stay inside it.
  EXPECT_EQ(WireAt("East")->other.Get(), At("East/Spawn/Point"));
  // West has no overrides, so these four checks show the template's own wiring. If ids were shared
  // between copies, they would point into East instead.
  EXPECT_EQ(WireAt("Room")->other.Get(), At("Room/Spawn/Point"));
  EXPECT_EQ(WireAt("Room")->peer.Get(), WireAt("Room/Door"));
  EXPECT_EQ(WireAt("Room/Door")->other.Get(), At("Room"));
  EXPECT_EQ(WireAt("Room/Spawn")->other.Get(), At("Room/Spawn/Point"));
  // A nested instance's object switched off by the placing scene, the other copy's left on.
  EXPECT_FALSE(At("East/Spawn/Point")->activeSelf());
  EXPECT_TRUE(At("Room/Spawn/Point")->activeSelf());
}

// The id "door" exists both in the scene and inside the template, and the scene's object wins. The
// id "spawn" exists only inside the instance, so the second lookup finds Room/Spawn. Without that
// order, an override could not reach a scene object whose id the template also uses.
TEST_F(Instances, OverrideReferencesTryTheSceneFirstThenTheInstance) {
  ASSERT_NE(SceneManager::LoadSceneFromText("Rooms", R"({"objects": [
    {"id": "door", "name": "SceneDoor"},
    {"template": "Instances/Room", "id": "r", "overrides": {
      "room": {"Wire": {"other": "door"}}, "doorWire": {"Wire": {"other": "spawn"}}}}]})"),
            nullptr);
  EXPECT_EQ(Errors(), 0);
  // The override key "room" names an object, while "doorWire" names a component. Both work as
  // targets, with the component type written one level below.
  EXPECT_EQ(WireAt("Room")->other.Get(), At("SceneDoor"));
  EXPECT_EQ(WireAt("Room/Door")->other.Get(), At("Room/Spawn"));
}

// Get returns the prototype with its nested instance already built, so Spawn/Point can be found on
// it before any copy is made.
TEST_F(Instances, AnInstanceInsideATemplateIsBuiltInTheTemplatesPrototype) {
  GameObject* proto = engine::Templates::Get("Instances/Room");
  ASSERT_NE(proto, nullptr);
  EXPECT_EQ(Errors(), 0);
  Wire* room = proto->GetComponent<Wire>();
  ASSERT_NE(proto->transform()->Find("Spawn/Point"), nullptr);
  EXPECT_EQ(room->other.Get(), proto->transform()->Find("Spawn/Point")->gameObject());
  GameObject* copy = engine::Instantiate(proto);
  // The copy's reference must lead to the copy's own Point. If references were copied without
  // remapping, it would still lead into the prototype.
  EXPECT_EQ(copy->GetComponent<Wire>()->other.Get(), copy->transform()->Find("Spawn/Point")->gameObject());
}

// The template's path has a folder in it, but only the last part becomes the name:
// "Instances/Room" gives "Room(Clone)". A slash in the name would break the lookup below, where
// slashes separate parent and child.
TEST_F(Instances, ACopyOfATemplateInAFolderIsNamedAfterItsFileAndReachableByPath) {
  GameObject* proto = engine::Templates::Get("Instances/Room");
  ASSERT_NE(proto, nullptr);
  GameObject* holder = Create("Holder");
  GameObject* copy = engine::Instantiate(proto, holder->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Room(Clone)");
  EXPECT_EQ(GameObject::Find("Holder/Room(Clone)"), copy);
  // Making and naming a copy must leave the prototype findable under its full path, so a second
  // Get returns the same object.
  EXPECT_EQ(engine::Templates::Get("Instances/Room"), proto) << "the prototype keeps its path";
}

// Copies an instance that is already placed, with its overrides and extra child. References to
// objects under East move to their counterparts in the copy, and those to objects elsewhere in the
// scene stay as they are.
TEST_F(Instances, InstantiatingAPlacedInstanceRemapsItsInnerReferencesOnly) {
  ASSERT_NE(SceneManager::LoadSceneFromText("Rooms", kTwoRooms), nullptr);
  GameObject* copy = engine::Instantiate(At("East"));
  ASSERT_NE(copy, nullptr);
  engine::Transform* t = copy->transform();
  Wire* wire = copy->GetComponent<Wire>();
  EXPECT_EQ(wire->other.Get(), t->Find("Spawn/Point")->gameObject());
  EXPECT_EQ(wire->peer.Get(), WireAt("Hub"));  // outside the copy: the same object
  Wire* door = t->Find("Door")->gameObject()->GetComponent<Wire>();
  // This reference came from an override to the scene's "hub", so it lies outside the copied tree
  // and is left alone, just like peer above.
  EXPECT_EQ(door->other.Get(), At("Hub"));
  EXPECT_EQ(door->label, "east door");
  EXPECT_EQ(t->Find("Spawn")->gameObject()->GetComponent<Wire>()->other.Get(), t->Find("Spawn/Point")->gameObject());
  // The override had switched East's Point off. The copy carries that state, because it is made
  // from the live object and not built again from the template.
  EXPECT_FALSE(t->Find("Spawn/Point")->gameObject()->activeSelf());
  // The scene wrote this reference as "east/door", yet the copy's Extra points at the copy's Door.
  // What counts is whether the target lies in the copied tree, not how its id was written.
  EXPECT_EQ(t->Find("Extra")->gameObject()->GetComponent<Wire>()->other.Get(), t->Find("Door")->gameObject());
}

// The tag was set at run time and is unknown to the project. The copy must keep it and log no
// error.
TEST_F(Instances, ACopyOfALiveObjectIsTakenAsItIsNotCheckedAsContent) {
  GameObject* live = Create("Live");
  live->SetTag("SetInCode");  // not a tag of the project
  GameObject* copy = engine::Instantiate(live);
  EXPECT_EQ(copy->tag(), "SetInCode");
  EXPECT_EQ(Errors(), 0);
}

// A template that contains itself, directly or through another one, would expand without end. The
// inner instance is refused with one error that spells out the chain, and the objects around it
// are still built.
TEST_F(Instances, ATemplateIncludingItselfIsALoadErrorAndTheRestIsBuilt) {
  struct Case {
    const char* text;
    const char* message;
    const char* built;  // what is built beside the fault
  };
  // The first case closes the loop in one step, the second in two: LoopA places LoopB, which
  // places LoopA again. There LoopA/LoopB is built and only the repeated LoopA inside it is left
  // out.
  std::vector<Case> cases = {
      {R"({"objects": [{"template": "Instances/Self", "id": "s"}, {"name": "After"}]})",
       "templates/Instances/Self.json: objects[0]'Self'/"
       "'Instances/Self': template 'Instances/Self' includes itself (Instances/Self -> Instances/Self)",
       "Self/Kept"},
      {R"({"objects": [{"template": "Instances/LoopA", "id": "a"}, {"name": "After"}]})",
       "template 'Instances/LoopA' includes itself (Instances/LoopA -> Instances/LoopB -> Instances/LoopA)",
       "LoopA/LoopB"},
  };
  for (auto& c : cases) {
    // Clearing the log for each case lets the count below mean one error per load. Otherwise the
    // second case would also count the first one's error.
    engine::Log::ClearCapture();
    ASSERT_NE(SceneManager::LoadSceneFromText("Loop", c.text), nullptr) << c.text;
    EXPECT_TRUE(LoggedPart(c.message)) << c.text;
    EXPECT_EQ(Errors(), 1) << c.text;
    EXPECT_NE(At("After"), nullptr) << c.text;
    EXPECT_NE(At(c.built), nullptr) << c.text;
  }
  // Starts from the other end of the same loop and through Templates::Get, without a scene. The
  // chain in the message then begins and ends with LoopB, the template that was asked for.
  engine::Log::ClearCapture();
  GameObject* proto = engine::Templates::Get("Instances/LoopB");
  ASSERT_NE(proto, nullptr);
  EXPECT_TRUE(LoggedPart("template 'Instances/LoopB' includes itself (Instances/LoopB -> Instances/LoopA -> Instances/LoopB)"));
}

// One faulty instance entry and the error it must give. The tests place the entry second in the
// scene, after the hub.
struct BadInstance {
  const char* entry;    // the instance entry placed in a scene beside {"id": "hub"}
  const char* message;  // the whole error line
};

// Takes the content setup from Instances, and GetParam from the interface, so that each case runs
// in a world of its own.
class BadInstances : public Instances, public ::testing::WithParamInterface<BadInstance> {};

TEST_P(BadInstances, NameTheFileAndTheObjectPathAndTheLoadGoesOn) {
  // The hub takes index 0 and the entry under test index 1, which is why the messages below speak
  // of objects[1]. The scene's name "Bad" gives them "scenes/Bad.json".
  std::string text = std::string(R"({"objects": [{"id": "hub", "name": "Hub"}, )") + GetParam().entry + "]}";
  ASSERT_NE(SceneManager::LoadSceneFromText("Bad", text), nullptr);
  EXPECT_TRUE(Logged(GetParam().message)) << GetParam().entry;
  // Exactly one error is allowed: a fault must neither be reported twice nor set off further
  // errors. The hub check after it shows that the rest of the scene still loaded.
  EXPECT_EQ(Errors(), 1) << GetParam().entry;
  EXPECT_NE(At("Hub"), nullptr);
}

// Messages name the entry by its "name" where that is a string, as in 'R', and otherwise by its
// template path. So the case with name 5 is reported as 'Instances/Room'. Faults in overrides add
// the path of keys down to the bad one, such as overrides.door.Wire.label. The last case puts the
// fault in a child, so the path gets a second part, which is empty because the child has no name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInstances,
    ::testing::Values(
        BadInstance{R"({"template": "Instances/Nope", "id": "x"})",
                    "scenes/Bad.json: objects[1]'Instances/Nope': unknown template 'Instances/Nope' "
                    "(templates/Instances/Nope.json is missing)"},
        BadInstance{R"({"template": "Instances/Room", "name": "R", "overrides": {"ghost": {"active": false}}})",
                    "scenes/Bad.json: objects[1]'R'.overrides.ghost: no id 'ghost' inside template 'Instances/Room'"},
        BadInstance{R"({"template": "Instances/Room", "name": "R", "overrides": {"door": {"Wire": {"colour": 1}}}})",
                    "scenes/Bad.json: objects[1]'R'.overrides.door.Wire: unknown field 'colour'"},
        BadInstance{R"({"template": "Instances/Room", "name": "R", "overrides": {"door": {"Wire": {"label": 3}}}})",
                    "scenes/Bad.json: objects[1]'R'.overrides.door.Wire.label: expected a string"},
        BadInstance{R"({"template": "Instances/Room", "name": "R", "overrides": {"door": {"Wire": {"other": "nowhere"}}}})",
                    "scenes/Bad.json: objects[1]'R'.overrides.door.Wire.other: unknown reference 'nowhere'"},
        BadInstance{R"({"template": "Instances/Room", "name": "R", "overrides": {"door": {"Rigidbody": {"mass": 2}}}})",
                    "scenes/Bad.json: objects[1]'R'.overrides.door: 'Door' has no Rigidbody"},
        BadInstance{R"({"template": "Instances/Room", "name": "R", "overrides": {"door": {"Nope": {}}}})",
                    "scenes/Bad.json: objects[1]'R'.overrides.door: unknown component type 'Nope'"},
        BadInstance{R"({"template": "Instances/Room", "name": "R", "overrides": {"door": {"active": "no"}}})",
                    "scenes/Bad.json: objects[1]'R'.overrides.door: active must be true or false"},
        BadInstance{R"({"template": "Instances/Room", "name": "R", "components": []})",
                    "scenes/Bad.json: objects[1]'R': unknown key 'components'"},
        BadInstance{R"({"template": "Instances/Room", "id": "hub"})", "scenes/Bad.json: objects[1]'Instances/Room': duplicate id \"hub\""},
        BadInstance{R"({"template": "Instances/Room", "name": 5})",
                    "scenes/Bad.json: objects[1]'Instances/Room': name must be a string"},
        BadInstance{R"({"name": "R", "children": [{"template": 7}]})",
                    "scenes/Bad.json: objects[1]'R'/'': \"template\" must name a template under templates/"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Two ways to miss: "r/nothing" names a real instance but no id inside it, while "spawn/wire"
// leaves out the leading "r/". Both are reported in one load, so the first bad reference does not
// stop the check of the second.
TEST_F(Instances, ReferencesToInnerIdsThatDoNotExistAreUnknown) {
  ASSERT_NE(SceneManager::LoadSceneFromText("Bad", R"({"objects": [
    {"template": "Instances/Room", "id": "r"},
    {"name": "Probe", "components": [{"type": "Wire", "fields": {"other": "r/nothing", "peer": "spawn/wire"}}]}]})"),
            nullptr);
  EXPECT_TRUE(LoggedPart("unknown reference 'r/nothing'"));
  EXPECT_TRUE(LoggedPart("unknown reference 'spawn/wire'"));  // inner ids need their instance's id
}

}  // namespace
