/*
 * Checks when the engine calls a behaviour's lifecycle methods and what objects look like
 * afterwards. Probe components write their callbacks to a shared journal under a label, and the
 * tests compare that journal after each change of activity, enabling, creation or destruction.
 * Tests clear the journal between stages, so a comparison covers only the calls since the last
 * clear. Object lookup, error handling and the reset of statics are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/SimWorld.h"

using core_test::Journal;
using core_test::Probe;
using engine::GameObject;
using engine::Ref;

namespace {

class Lifecycle : public testing_support::SimWorld {
 protected:
  Lifecycle() {
    engine::TypeRegistry::Register<Probe>("Probe");
    Journal().clear();
  }
  // Updates are off by default here, so journals hold only lifecycle calls and don't grow with the
  // number of frames stepped.
  Probe* Add(GameObject* go, const std::string& label, bool recordUpdates = false) {
    Probe* p = go->AddComponent<Probe>();
    p->label = label;
    p->recordUpdates = recordUpdates;
    Journal().clear();  // AddComponent on an active object already ran Awake/OnEnable under "p"
    return p;
  }
};

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentAndStartBeforeFirstUpdate) {
  GameObject* go = Create("A");
  Probe* p = go->AddComponent<Probe>();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Start", "p.Update"}));
  EXPECT_EQ(p->updates, 1);
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilFirstActivation) {
  GameObject* go = Create("A");
  go->SetActive(false);
  // On an inactive object AddComponent calls nothing; Awake waits for the activation, even if
  // frames pass in between.
  go->AddComponent<Probe>();
  Step();
  EXPECT_TRUE(Journal().empty());
  go->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(Lifecycle, SetActiveCascadesAndKeepsOwnFlagsApart) {
  GameObject* parent = Create("Parent");
  GameObject* child = Create("Child", parent->transform());
  Probe* c = Add(child, "c");
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"c.OnDisable"}));
  Journal().clear();
  // The child is already inactive through its parent, so clearing its own flag changes nothing in
  // effect and calls nothing.
  child->SetActive(false);
  parent->SetActive(true);  // child stays off by its own flag
  EXPECT_TRUE(Journal().empty());
  // Only now do both flags allow activity. Awake already ran when the probe was added, so OnEnable
  // comes alone.
  child->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"c.OnEnable"}));
  Journal().clear();
  c->SetEnabled(false);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Script {
    Probe* made = nullptr;
    void Update() override {
      // Awake and OnEnable run inside this call, in the middle of the update phase, but Start and
      // the first Update wait for the next frame. The null check keeps it to one probe.
      if (!made) made = gameObject()->AddComponent<Probe>();
    }
  };
  GameObject* go = Create("A");
  auto* s = go->AddComponent<Spawner>();
  Step();
  ASSERT_NE(s->made, nullptr);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Start", "p.Update"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
  GameObject* go = Create("A");
  // The object is switched off first so that the probe can be disabled before its Awake; on an
  // active object, AddComponent would have run OnEnable already.
  go->SetActive(false);
  Probe* p = go->AddComponent<Probe>();
  p->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake"}));
  Step(2);
  EXPECT_EQ(Journal().size(), 1u);
  p->SetEnabled(true);
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameThenRefsReadNone) {
  GameObject* go = Create("A");
  Probe* p = Add(go, "a");
  Ref<Probe> ref(p);
  Ref<GameObject> goRef(go);
  engine::Object::Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(Journal().empty());
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  // Start appears because the object was still alive during the frame in which it was destroyed.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "a.OnDisable", "a.OnDestroy"}));
  // A reference to a destroyed object throws on access, so Ping is not reached.
  EXPECT_THROW(ref->Ping(), engine::NullReference);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateActsAtOnceAndTakesChildren) {
  GameObject* parent = Create("P");
  GameObject* child = Create("C", parent->transform());
  Add(child, "c");
  Ref<GameObject> childRef(child);
  engine::Object::DestroyImmediate(parent);
  EXPECT_FALSE(childRef);
  // Both calls happen without a step, and there is no Start because no frame ever ran.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
  GameObject* go = Create("A");
  Probe* p = Add(go, "a");
  engine::Object::Destroy(p);
  Step();
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
}

TEST_F(Lifecycle, TimedDestroyWaitsScaledSeconds) {
  GameObject* go = Create("A");
  Ref<GameObject> ref(go);
  engine::Object::Destroy(go, 0.5f);
  // The delay is 0.5 s: after 0.45 s the object must still exist, and after 0.55 s it must be
  // gone.
  RunFor(0.45);
  EXPECT_TRUE(ref);
  RunFor(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyThatCall) {
  GameObject* go = Create("A");
  Probe* bad = Add(go, "bad");
  Probe* good = Add(Create("B"), "good");
  // The probe counts an update before it throws, so three counts and three logged errors show that
  // it is called again in each frame after failing.
  bad->throwInUpdate = true;
  Step(3);
  EXPECT_EQ(bad->updates, 3);
  EXPECT_EQ(good->updates, 3);
  EXPECT_EQ(Errors(), 3);
  EXPECT_TRUE(LoggedPart("boom"));
}

TEST_F(Lifecycle, BehaviourWithoutUpdateOverrideLeavesTheUpdateList) {
  struct Quiet : engine::Script {
    int starts = 0;
    void Start() override { ++starts; }
  };
  auto* q = Create("Q")->AddComponent<Quiet>();
  Step(3);
  EXPECT_EQ(q->starts, 1);
  // Re-enabling must not bring it back nor re-run Start.
  q->SetEnabled(false);
  q->SetEnabled(true);
  Step();
  EXPECT_EQ(q->starts, 1);
}

TEST_F(Lifecycle, FindHonoursActivityAndPaths) {
  GameObject* root = Create("Root");
  GameObject* a = Create("A", root->transform());
  GameObject* b = Create("B", a->transform());
  b->SetTag("Player");
  EXPECT_EQ(GameObject::Find("B"), b);
  EXPECT_EQ(GameObject::Find("Root/A/B"), b);
  EXPECT_EQ(GameObject::Find("/Root/A"), a);
  EXPECT_EQ(GameObject::Find("A/B"), nullptr);  // a path starts at a root
  EXPECT_EQ(GameObject::FindWithTag("Player"), b);
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  // The search begins with the object itself, so the root's own Transform is found before those of
  // its children.
  EXPECT_EQ(root->GetComponentInChildren<engine::Transform>(false), root->transform());
}

TEST_F(Lifecycle, GetComponentInChildrenHonoursIncludeInactiveInHierarchyOrder) {
  GameObject* root = Create("Root");
  GameObject* a = Create("A", root->transform());
  GameObject* a1 = Create("A1", a->transform());
  GameObject* b = Create("B", root->transform());
  Probe* pa1 = Add(a1, "a1");
  Probe* pb = Add(b, "b");
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), pa1);
  // The walk is depth first: A1, two levels down under A, comes before B, a direct child of the
  // root.
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{pa1, pb}));
  a->SetActive(false);
  // With A inactive, its whole branch is skipped unless inactive objects are asked for.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), pb);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), pa1);
  EXPECT_EQ(a1->GetComponentInParent<Probe>(), nullptr);  // inactive itself
  // The upward search also starts at the object itself, so it returns A1's own probe.
  EXPECT_EQ(a1->GetComponentInParent<Probe>(true), pa1);
}

TEST_F(Lifecycle, StaticsResetRunsEveryRegisteredReset) {
  // Being static, the counter can be used by the lambda without a capture and stays valid if the
  // registration outlives this test.
  static int counter = 5;
  engine::Statics::Register("test.counter", [] { counter = 0; });
  counter = 7;
  engine::Statics::ResetAll();
  EXPECT_EQ(counter, 0);
}

}  // namespace
