// Scene event entries are resolved when their file loads: the target must bind the method with
// an argument of the entry's kind (or of the event's own, when the entry gives none). Names that
// fields name are checked at the same time.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SimWorld.h"

namespace {

// Has one method for each kind of argument an entry can give: none, int, float, string and object.
// Each call is noted with its value, so got shows the order of the calls as well as any
// conversion.
class Receiver : public engine::Script {
 public:
  std::vector<std::string> got;
  void Ping() { got.push_back("ping"); }
  void Count(int n) { got.push_back("count " + std::to_string(n)); }
  // std::to_string prints six decimals, so a 3 passed as a float is noted as "scale 3.000000".
  void Scale(float f) { got.push_back("scale " + std::to_string(f)); }
  void Say(std::string s) { got.push_back("say " + s); }
  void Hold(engine::GameObject* g) { got.push_back(g ? "hold " + g->name() : "hold none"); }
  // An entry's "method" is looked up among these names, and the bound signature decides which
  // argument fits.
  static void Bind(engine::ClassBinder<Receiver>& b) {
    b.Method("Ping", &Receiver::Ping)
        .Method("Count", &Receiver::Count)
        .Method("Scale", &Receiver::Scale)
        .Method("Say", &Receiver::Say)
        .Method("Hold", &Receiver::Hold);
  }
};

class Sender : public engine::Script {
 public:
  // Passes no value, so its entries must bring an argument or call a method that takes none.
  // onNumber offers its int to entries without one.
  engine::SceneEvent<> onPlain;
  engine::SceneEvent<int> onNumber;
  static void Bind(engine::ClassBinder<Sender>& b) { b.Field("onPlain", &Sender::onPlain).Field("onNumber", &Sender::onNumber); }
};

class EventEntries : public testing_support::SimWorld {
 protected:
  // Both types must be registered before Load, since the scene text refers to them by name.
  EventEntries() {
    engine::TypeRegistry::Register<Receiver>("Receiver");
    engine::TypeRegistry::Register<Sender>("Sender");
  }
  // A scene with a receiver "r" and a sender whose `field` holds `entry`.
  Sender* Load(const std::string& field, const std::string& entry) {
    // Makes Errors() count this load alone, also when a test loads twice.
    engine::Log::ClearCapture();
    // The sender is the second object, which is why the expected messages say objects[1]'S'. "r"
    // is the id of the Receiver component and "ro" that of its GameObject; entries may target
    // either. The entry text goes into the array as it is, so it can hold several entries
    // separated by commas.
    std::string text = R"({"objects": [{"id": "ro", "name": "R", "components": [{"type": "Receiver", "id": "r"}]},
      {"name": "S", "components": [{"type": "Sender", "fields": {")" +
                       field + R"(": [)" + entry + "]}}]}]}";
    // A bad entry must not make the whole load fail, so a scene is expected for faulty entries
    // too.
    EXPECT_NE(engine::SceneManager::LoadSceneFromText("Events", text), nullptr);
    return engine::GameObject::Find("S")->GetComponent<Sender>();
  }
  // Looked up anew on each call, because a second Load brings a new receiver whose got is empty.
  Receiver* receiver() { return engine::GameObject::Find("R")->GetComponent<Receiver>(); }
};

TEST_F(EventEntries, EntriesThatFitAreKeptAndCalled) {
  // The whole number 3 is accepted for a float parameter, though 2.5 is refused for an int further
  // down. SetActive belongs to GameObject itself, so its target is "ro", and it leaves no trace in
  // got.
  Sender* s = Load("onPlain", R"({"target": "r", "method": "Ping"}, {"target": "r", "method": "Count", "arg": 2},
    {"target": "r", "method": "Scale", "arg": 3}, {"target": "r", "method": "Say", "arg": "hi"},
    {"target": "r", "method": "Hold", "object": "ro"}, {"target": "ro", "method": "SetActive", "arg": true})");
  EXPECT_EQ(Errors(), 0);
  s->onPlain.Invoke();
  EXPECT_EQ(receiver()->got, (std::vector<std::string>{"ping", "count 2", "scale 3.000000", "say hi", "hold R"}));
  // The event's int fits all three: it is passed as it is to Count, converted for Scale and
  // dropped for Ping, which takes nothing.
  Sender* n = Load("onNumber", R"({"target": "r", "method": "Count"}, {"target": "r", "method": "Scale"},
    {"target": "r", "method": "Ping"})");
  EXPECT_EQ(Errors(), 0);
  n->onNumber.Invoke(5);  // entries without an argument of their own pass the event's
  EXPECT_EQ(receiver()->got, (std::vector<std::string>{"count 5", "scale 5.000000", "ping"}));
}

struct BadEntry {
  const char* field;
  const char* entry;
  const char* message;  // after "scenes/Events.json: objects[1]'S'.components[0] Sender.<field>[0]: "
};

// Joins the fixture with the parameter interface, so the test runs once for each row, with a
// freshly built fixture.
class BadEntries : public EventEntries, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(BadEntries, AreLoadErrorsNamingFilePlaceAndEntryAndAreLeftOut) {
  const BadEntry& c = GetParam();
  Sender* s = Load(c.field, c.entry);
  EXPECT_TRUE(Logged("scenes/Events.json: objects[1]'S'.components[0] Sender." + std::string(c.field) + "[0]: " + c.message))
      << c.entry;
  // One mistake gives one error, even where an entry could fail more than one check.
  EXPECT_EQ(Errors(), 1) << c.entry;
  // Summing both lists lets one line serve rows for either field. Zero means the entry was
  // dropped, so invoking the event later cannot reach it.
  EXPECT_EQ(s->onPlain.GetPersistentEventCount() + s->onNumber.GetPersistentEventCount(), 0);
}

// The rows go from unbound names and unfit arguments to entries whose target is wrong, empty,
// absent or unknown. What counts as missing depends on the event: Count without "arg" fails on
// onPlain, which passes nothing, while Say fails on onNumber because the int passed is no string.
// The lambda names the cases by index, as test names must be unique and made of plain identifier
// characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadEntries,
    ::testing::Values(
        BadEntry{"onPlain", R"({"target": "r", "method": "Pong"})", "the event entry \"r\".Pong: Receiver binds no method 'Pong'"},
        BadEntry{"onPlain", R"({"target": "r", "method": "Count", "arg": "two"})",
                 "the event entry \"r\".Count: Receiver.Count takes an int; the entry gives a string"},
        BadEntry{"onPlain", R"({"target": "r", "method": "Count", "arg": 2.5})",
                 "the event entry \"r\".Count: Receiver.Count takes an int; the entry gives a float"},
        BadEntry{"onPlain", R"({"target": "r", "method": "Say", "arg": true})",
                 "the event entry \"r\".Say: Receiver.Say takes a string; the entry gives a bool"},
        BadEntry{"onPlain", R"({"target": "r", "method": "Ping", "arg": 1})",
                 "the event entry \"r\".Ping: Receiver.Ping takes no argument; the entry gives an int"},
        BadEntry{"onPlain", R"({"target": "r", "method": "Count"})",
                 "the event entry \"r\".Count: Receiver.Count takes an int; the entry gives none and its event passes none"},
        BadEntry{"onNumber", R"({"target": "r", "method": "Say"})",
                 "the event entry \"r\".Say: Receiver.Say takes a string; the entry gives none and its event passes an int"},
        BadEntry{"onPlain", R"({"target": "r", "method": "Hold", "object": "r"})",
                 "the event entry \"r\".Hold: Receiver.Hold takes a GameObject; the entry gives a Receiver"},
        BadEntry{"onPlain", R"({"target": "ro", "method": "Ping"})", "the event entry \"ro\".Ping: GameObject binds no method 'Ping'"},
        BadEntry{"onPlain", R"({"target": "", "method": "Ping"})", "the event entry \"\".Ping has no target"},
        BadEntry{"onPlain", R"({"method": "Ping"})", "an event entry needs a target and a method"},
        BadEntry{"onPlain", R"({"target": "nobody", "method": "Ping"})", "unknown reference 'nobody'"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(EventEntries, EntryListsAddedInCodeReportAnUnboundNameOncePerName) {
  auto* r = Create("R2")->AddComponent<Receiver>();
  engine::SceneEvent<> ev;
  // An entry added in code does not go through the check at load, so the bad name shows only when
  // the event is invoked. The empty braces mean that it has no argument of its own.
  ev.AddPersistent({engine::Ref<engine::Object>(r), "Pong", {}});
  ev.Invoke();
  ev.Invoke();
  EXPECT_EQ(engine::Log::Count("Receiver binds no method 'Pong' (call by name)"), 1);
}

TEST_F(EventEntries, NamesThatFieldsNameAreCheckedWhenASceneLoads) {
  // The shipped content: English has word 116, the project the tag "Ground".
  engine::SceneManager::LoadSceneFromText("Names", R"({"objects": [
    {"name": "Label", "components": [{"type": "LocalizedText", "fields": {"wordId": 116}}]},
    {"name": "Missing", "components": [{"type": "LocalizedText", "fields": {"wordId": 4242}}]},
    {"name": "Plate", "components": [{"type": "ParticleEnableOnTriggerEnter", "fields": {"tagName": "Lava"}}]}]})");
  EXPECT_TRUE(Logged("scenes/Names.json: objects[1]'Missing'.components[0] LocalizedText.wordId: word 4242 is not in the "
                     "English table (localization/English.json)"));
  EXPECT_TRUE(Logged("scenes/Names.json: objects[2]'Plate'.components[0] ParticleEnableOnTriggerEnter.tagName: unknown "
                     "tag 'Lava' (not in project.json)"));
  // Only the second and third objects are at fault. Label names a word that exists, so its field
  // passes without a message.
  EXPECT_EQ(Errors(), 2);
}

}  // namespace
