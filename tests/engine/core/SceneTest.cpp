/*
 * Loads scenes from fixture files and inline text, then checks the objects, links, callbacks and
 * error reports that result. The scripts write to one shared Journal, which gives the order of
 * calls across objects, so tests clear it before the part they trace. LoadSceneNow and
 * LoadSceneFromText act within the call, while LoadScene and the async calls take effect in a
 * frame, hence the Step after them. Copies made with Instantiate are checked for which references
 * move into the copy and which stay, and event lists for the order of their calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/SimWorld.h"

using core_test::Journal;
using engine::GameObject;
using engine::SceneManager;

namespace {

class LevelAsset : public engine::DataAsset {
 public:
  std::string title;
  std::vector<int> steps;
  static void Bind(engine::ClassBinder<LevelAsset>& b) { b.Field("title", &LevelAsset::title).Field("steps", &LevelAsset::steps); }
};

class Linker : public engine::Script {
 public:
  // Prefix of the journal lines. It is filled from the scene, so "hub.Awake" also proves that
  // fields are set before Awake runs.
  std::string label;
  engine::Ref<GameObject> other;
  engine::Ref<Linker> otherLinker;
  engine::Ref<LevelAsset> level;
  void Awake() override { Journal().push_back(label + ".Awake"); }
  void Start() override { Journal().push_back(label + ".Start"); }
  static void Bind(engine::ClassBinder<Linker>& b) {
    b.Field("label", &Linker::label)
        .Field("other", &Linker::other)
        .Field("otherLinker", &Linker::otherLinker)
        .Field("level", &Linker::level);
  }
};

class Early : public engine::Script {
 public:
  void Awake() override { Journal().push_back("early.Awake"); }
};

class Scenes : public testing_support::SimWorld {
 protected:
  Scenes() {
    engine::TypeRegistry::Register<Linker>("Linker");
    engine::TypeRegistry::Register<Early>("Early");
    engine::TypeRegistry::Register<LevelAsset>("LevelAsset");
    // The root is changed before Reload, so that the project settings are read from the fixture
    // folder.
    engine::Content::SetRoot(std::string(TWOFOLD_SOURCE_DIR) + "/tests/fixtures/core");
    engine::ProjectSettings::Reload();
    Journal().clear();
  }
  // The root and the settings are global and outlast the fixture, so they are put back for later
  // tests in the same order: root first, then settings.
  ~Scenes() override {
    engine::Content::ResetRoot();
    engine::ProjectSettings::Reload();
  }
  // Gives null both when no object is found and when the object has no Linker, so callers must
  // check before using it.
  Linker* LinkerOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<Linker>() : nullptr;
  }
};

TEST_F(Scenes, LoadBuildsObjectsPosesAndForwardReferences) {
  ASSERT_NE(SceneManager::LoadSceneNow("First"), nullptr);
  Linker* hub = LinkerOf("Hub");
  Linker* door = LinkerOf("Door");
  ASSERT_TRUE(hub && door);
  // The two objects refer to each other, so whichever is built first names one that does not exist
  // yet; links can only be filled once both are there.
  EXPECT_EQ(hub->other.Get(), door->gameObject());
  EXPECT_EQ(hub->otherLinker.Get(), door);
  EXPECT_EQ(door->other.Get(), hub->gameObject());
  ASSERT_TRUE(hub->level);
  EXPECT_EQ(hub->level->title, "The first");
  EXPECT_EQ(hub->level->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(door->gameObject()->layer(), 8);
  EXPECT_TRUE(engine::Vec3::Equal(door->transform()->position(), {1, 2, 3}));
  // The angle is compared with a tolerance, as converting a rotation to degrees and back is not
  // exact.
  EXPECT_NEAR(door->transform()->eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
  // Awake ran for active objects only, after every field was set; Start waits for the first frame.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"hub.Awake", "door.Awake"}));
  Step();
  EXPECT_EQ(Journal().back(), "door.Start");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Scenes, ExecutionOrderSortsAwakeAcrossTheScene) {
  SceneManager::LoadSceneFromText("Mixed", R"({"objects": [
    {"name": "A", "components": [{"type": "Linker", "fields": {"label": "a"}}]},
    {"name": "B", "components": [{"type": "Early"}]}]})");
  // A stands first in the text, yet B's component wakes first: execution order outranks the order
  // of the objects.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"early.Awake", "a.Awake"}));
}

TEST_F(Scenes, BadContentIsReportedWithFileAndPlaceAndNeverCrashes) {
  struct Case {
    const char* text;
    const char* message;  // a fragment of the error
    bool loads;
  };
  // A fault inside a well-formed scene is reported and the rest still loads; only text that is no
  // scene at all gives null. The layer 4294967297 is 2^32 + 1: cut to 32 bits it would become 1,
  // so the full number has to be checked before it is narrowed.
  std::vector<Case> cases = {
      {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "unknown component type 'Nope'", true},
      {R"({"objects": [{"name": "X", "components": [{"type": "Linker", "fields": {"colour": 1}}]}]})",
       "unknown field 'colour'", true},
      {R"({"objects": [{"name": "X", "components": [{"type": "Linker", "fields": {"other": "ghost"}}]}]})",
       "unknown reference 'ghost'", true},
      {R"({"objects": [{"name": "X", "components": [{"type": "Linker", "fields": {"label": 5}}]}]})",
       "expected a string", true},
      {R"({"objects": [{"name": "X", "layer": "NoSuchLayer"}]})", "unknown layer", true},
      {R"({"objects": [{"name": "X", "layer": 4294967297}]})", "unknown layer", true},
      {R"({"objects": [{"id": "world", "name": [0]}]})", "'GameObject': name must be a string", true},
      {R"({"objects": [{"name": "X", "rotation": [0, 0, 0, "w"]}]})", "rotation must be", true},
      {R"({"objects": [ {"name": )", "malformed JSON", false},
      {R"({"things": []})", "a scene is an object with \"objects\"", false},
  };
  for (auto& c : cases) {
    engine::Log::ClearCapture();
    engine::Scene* s = SceneManager::LoadSceneFromText("Bad", c.text);
    EXPECT_EQ(s != nullptr, c.loads) << c.text;
    EXPECT_TRUE(LoggedPart(c.message)) << c.text;
    // The text came from memory, so the path in the message is built from the scene name given to
    // the call.
    EXPECT_TRUE(LoggedPart("scenes/Bad.json")) << c.text;
  }
  EXPECT_EQ(SceneManager::LoadSceneNow("Missing"), nullptr);
}

TEST_F(Scenes, TemplatesAreNeverLiveAndInstancesRemapInnerReferences) {
  GameObject* proto = engine::Templates::Get("Crate");
  ASSERT_NE(proto, nullptr);
  EXPECT_FALSE(proto->activeInHierarchy());
  // Loading the template has run no Awake. The first journal line below therefore belongs to the
  // copy.
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(GameObject::Find("Crate"), nullptr);
  GameObject* copy = engine::Instantiate(proto, engine::Vector3(5, 0, 0), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Crate(Clone)");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"crate.Awake"}));
  Linker* l = copy->GetComponent<Linker>();
  // Inside the template the reference named its own Lid; in the copy it must lead to the copy's
  // Lid, or all copies would share the template's child.
  EXPECT_EQ(l->other.Get(), copy->transform()->Find("Lid")->gameObject());
  EXPECT_TRUE(engine::Vec3::Equal(copy->transform()->position(), {5, 0, 0}));
  EXPECT_EQ(engine::Templates::Get("Crate"), proto);  // loaded once
  EXPECT_EQ(engine::Templates::Get("NoSuch"), nullptr);
}

TEST_F(Scenes, CloningALiveObjectKeepsOuterReferencesAndCopiesFields) {
  SceneManager::LoadSceneNow("First");
  Linker* door = LinkerOf("Door");
  GameObject* copy = engine::Instantiate(door->gameObject());
  Linker* c = copy->GetComponent<Linker>();
  EXPECT_EQ(c->label, "door");
  EXPECT_EQ(c->other.Get(), GameObject::Find("Hub"));  // outside the copy: same object
  ASSERT_NE(copy->transform()->Find("Hidden"), nullptr);
  // The child is copied together with its own switched-off state.
  EXPECT_FALSE(copy->transform()->Find("Hidden")->gameObject()->activeSelf());
  // Changes the copy after cloning to show that the two labels are separate values.
  c->label = "changed";
  EXPECT_EQ(door->label, "door");
}

TEST_F(Scenes, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad) {
  SceneManager::LoadSceneNow("First");
  GameObject* keeper = Create("Keeper");
  engine::Object::DontDestroyOnLoad(keeper);
  // A Ref turns false once its object is destroyed, so it can be tested after the load, when a raw
  // pointer would dangle.
  engine::Ref<GameObject> hub(GameObject::Find("Hub"));
  std::vector<std::string> loaded;
  SceneManager::sceneLoaded().Subscribe([&](engine::Scene* s, engine::LoadSceneMode) { loaded.push_back(s->name()); });
  SceneManager::LoadScene("Second");
  EXPECT_TRUE(hub);  // happens in the frame's scene-activation phase
  Step();
  EXPECT_FALSE(hub);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_NE(GameObject::Find("Only"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Second"}));
  // First is gone and the kept object does not count as a scene of its own.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, AsyncLoadWithHeldBackActivationBlocksLaterLoads) {
  SceneManager::LoadSceneNow("First");
  auto single = SceneManager::LoadSceneAsync("Second");
  single->allowSceneActivation = false;
  // This load may activate, but it was requested after the held one and has to wait its turn.
  auto additive = SceneManager::LoadSceneAsync("First", engine::LoadSceneMode::Additive);
  Step(3);
  // Progress stands at 0.9 while activation is held back; the rest comes with activation itself.
  EXPECT_FLOAT_EQ(single->progress, 0.9f);
  EXPECT_FALSE(single->isDone);
  EXPECT_FALSE(additive->isDone);
  single->allowSceneActivation = true;
  // One frame completes both, in the order of the requests. Had the additive load gone first, the
  // single load would have replaced it and the count below would be 1.
  Step();
  EXPECT_TRUE(single->isDone);
  EXPECT_TRUE(additive->isDone);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");  // additive loads leave the active scene
  EXPECT_NE(SceneManager::GetSceneByName("First"), nullptr);
}

TEST_F(Scenes, AsyncLoadOfAMissingSceneFailsThroughItsOperation) {
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  bool completed = false;
  op->completed.Subscribe([&](engine::SceneOperation*) { completed = true; });
  Step();
  // isDone and completed also follow a failure, so a caller has to look at error to learn whether
  // the scene is there.
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(op->error.empty());
}

TEST_F(Scenes, UnloadingAnAdditiveSceneDestroysOnlyItsObjects) {
  SceneManager::LoadSceneNow("First");
  SceneManager::LoadSceneNow("Second", engine::LoadSceneMode::Additive);
  engine::Ref<GameObject> only(GameObject::Find("Only"));
  std::vector<std::string> unloaded;
  // The handler copies the name, which is still readable while the scene is being reported as
  // unloaded.
  SceneManager::sceneUnloaded().Subscribe([&](engine::Scene* s) { unloaded.push_back(s->name()); });
  SceneManager::UnloadSceneAsync("Second");
  Step();
  EXPECT_FALSE(only);
  EXPECT_NE(GameObject::Find("Hub"), nullptr);
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Second"}));
}

TEST_F(Scenes, SceneEventListsCallBoundMethodsThenCodeListeners) {
  engine::TypeRegistry::Register<core_test::Probe>("Probe");
  auto* p = Create("P")->AddComponent<core_test::Probe>();
  Journal().clear();
  engine::SceneEvent<int> ev;
  // Without an argument of its own this entry passes on the event's value; the next one always
  // passes 9. Invoke(4) therefore gives Ping4 and Ping9, and then the code listener's 4.
  ev.AddPersistent({engine::Ref<engine::Object>(p), "PingWith", {}});
  ev.AddPersistent({engine::Ref<engine::Object>(p), "PingWith", engine::Value(9)});
  int handle = ev.AddListener([](int v) { Journal().push_back("code " + std::to_string(v)); });
  ev.Invoke(4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Ping4", "p.Ping9", "code 4"}));
  ev.RemoveAllListeners();  // code listeners only
  Journal().clear();
  ev.Invoke(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Ping1", "p.Ping9"}));
  // The listener is already gone by now, so removing a handle a second time has to be accepted.
  ev.RemoveListener(handle);
}

}  // namespace

namespace {

class Holder : public engine::Script {
 public:
  engine::Ref<LevelAsset> level;
  static void Bind(engine::ClassBinder<Holder>& b) { b.Field("level", &Holder::level); }
};

class AssetCopies : public testing_support::SimWorld {};

TEST_F(AssetCopies, ACopyKeepsADataAssetMadeInCode) {
  engine::TypeRegistry::Register<LevelAsset>("LevelAsset");
  engine::TypeRegistry::Register<Holder>("Holder");
  LevelAsset made;  // not loaded from a file: no path
  made.title = "runtime";
  // Makes the asset known to the engine, as nothing loaded it from a file. It is a local variable,
  // so it must be unregistered before the test returns, or the engine would be left with a dead
  // object.
  engine::Engine::Current().RegisterObject(&made);
  auto* h = Create("H")->AddComponent<Holder>();
  h->level = &made;
  GameObject* copy = engine::Instantiate(h->gameObject());
  // With no path to load it from again, the copy must refer to the very same object.
  EXPECT_EQ(copy->GetComponent<Holder>()->level.Get(), &made);
  EXPECT_EQ(Errors(), 0);
  engine::Engine::Current().UnregisterObject(&made);
}

}  // namespace
