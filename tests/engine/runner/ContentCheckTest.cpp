// The content check (`twofold --check`): the shipped content passes it, and each fault of a table
// of broken content gives its own error line naming the file and the place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/UiInputDriver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/device/PlaySession.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/Content.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/ProjectSettings.h"
#include "tests/support/SimWorld.h"

namespace fs = std::filesystem;
using engine::PlaySession;

namespace {

// Scene types of the broken content: a loader naming a scene, a door naming its animator's
// states and parameters, and a component that would speak if the check ran it.
class CheckLoader : public engine::Script {
 public:
  // The scene text sets this to a scene name: "Next" passes because scenes/Next.json exists, while
  // "Later" gives an error at CheckLoader.next.
  std::string next;
  // The ContentName mark tells the check what the string refers to, so that it can look the name
  // up among the scenes.
  static void Bind(engine::ClassBinder<CheckLoader>& b) {
    b.Field("next", &CheckLoader::next, {.names = engine::ContentName::Scene});
  }
};

// Its two strings have a meaning only together with an animator. The check follows the animator
// reference to the component with the id doorAnimator, takes its controller "Door", and looks the
// names up in animators/Door.json.
class CheckDoor : public engine::Script {
 public:
  engine::Ref<engine::Animator> animator;
  std::string openTrigger, restState;
  // openTrigger says through .of which field holds its animator. restState gives no such field,
  // yet its name is looked up in the same controller.
  static void Bind(engine::ClassBinder<CheckDoor>& b) {
    b.Field("animator", &CheckDoor::animator)
        .Field("openTrigger", &CheckDoor::openTrigger, {.names = engine::ContentName::AnimatorParameter, .of = "animator"})
        .Field("restState", &CheckDoor::restState, {.names = engine::ContentName::AnimatorState});
  }
};

class CheckNoisy : public engine::Script {
 public:
  // Awake belongs to a running scene, so a scene that was started instead of just read would log
  // this error. Start.json puts the component on Ground for that purpose.
  void Awake() override { engine::Log::Error("CheckNoisy ran"); }
};

// Gives assets/Levels/One.json a type with a single known field, so that a misspelt field name in
// that file can be told from a real one.
class CheckLevelList : public engine::DataAsset {
 public:
  std::string title;
  static void Bind(engine::ClassBinder<CheckLevelList>& b) { b.Field("title", &CheckLevelList::title); }
};

// Handed to the check through its options. The names registered here are the ones the JSON files
// use as "type", so they must match kSound exactly.
void RegisterTypes() {
  testing_support::RegisterAllTypes();
  engine::TypeRegistry::Register<CheckLevelList>("CheckLevelList");
  engine::TypeRegistry::Register<CheckLoader>("CheckLoader");
  engine::TypeRegistry::Register<CheckDoor>("CheckDoor");
  engine::TypeRegistry::Register<CheckNoisy>("CheckNoisy");
}

// Runs the check on a chosen content root and splits what it prints. Write comes first when a test
// brings its own files, then Check, then Errors, which reads the output of the latest Check.
// Without Write the shipped content is checked.
class ContentChecks : public ::testing::Test {
 protected:
  ContentChecks() {
    engine::Log::SetCapture(false);
    options.registerTypes = RegisterTypes;
  }
  ~ContentChecks() override {
    // The root is put back before the project settings are reloaded, since the reload would
    // otherwise read the test's folder again. The next test then starts from the real project.
    engine::Content::ResetRoot();
    engine::ProjectSettings::Reload();
    if (!root.empty()) fs::remove_all(root);
  }
  int Check() {
    // Drops the text of an earlier run, so that Errors does not mix two results.
    out.str("");
    return PlaySession::Check(options, input, out);
  }
  // A content folder of these files, made the content root.
  void Write(const std::string& name, const std::map<std::string, std::string>& files) {
    root = fs::temp_directory_path() / ("twofold-check-" + name);
    // The folder name is fixed for each case, so files left by an interrupted run are removed
    // first; they would otherwise be checked along with the new ones.
    fs::remove_all(root);
    for (auto& [file, text] : files) {
      // Keys such as assets/Levels/One.json lie several folders deep, and opening a file for
      // writing does not create its folders.
      fs::create_directories((root / file).parent_path());
      // The stream is a temporary and closes at the end of this statement, so the text is on disk
      // before the check reads it.
      std::ofstream(root / file) << text;
    }
    engine::Content::SetRoot(root);
    // Needed after the root changes, so that scenes, tags and layers come from this folder's
    // project.json and not from the one read before.
    engine::ProjectSettings::Reload();
  }
  // The error lines, without the summary.
  std::vector<std::string> Errors() const {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    // Searching backwards from position 0 can match at the very start of the line only, so this
    // drops lines that begin with the summary text and keeps an error that merely contains it.
    for (std::string l; std::getline(in, l);)
      if (l.rfind("Content check of ", 0) != 0) lines.push_back(l);
    return lines;
  }

  PlaySession::Options options;
  engine::UiInputDriver input;
  std::ostringstream out;
  // Stays empty until Write sets it. The destructor tests for that, so that a test on the shipped
  // content deletes nothing.
  fs::path root;
};

TEST_F(ContentChecks, TheShippedContentPasses) {
  EXPECT_EQ(Check(), 0) << out.str();
  EXPECT_TRUE(Errors().empty()) << out.str();
  // The number of files is left open here because the shipped content can grow; the sound folder
  // below has a fixed count.
  EXPECT_NE(out.str().find("files, 0 errors"), std::string::npos) << out.str();
}

// A small, sound content folder; each case below breaks one thing in it.
const std::map<std::string, std::string> kSound = {
    {"project.json", R"({"scenes": ["Start", "Next"], "tags": ["Ground"], "layers": {"8": "Player"}})"},
    {"clips.json", R"({"clips": [{"name": "Click", "length": 0.2}]})"},
    {"localization/languages.json", R"({"default": "English", "languages": ["English"]})"},
    {"localization/English.json", R"({"words": {"1": "Play"}})"},
    {"devices/default.json", R"({"name": "a phone"})"},
    {"cameras/Default.json", R"({"height": 1.6, "distance": 4.5})"},
    {"animators/Door.json", R"({"parameters": [{"name": "open", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Shut", "states": [{"name": "Shut", "length": 1},
        {"name": "Open", "length": 1, "transitions": [{"to": "Shut", "conditions": [{"parameter": "open"}]}]}]}]})"},
    {"assets/Levels/One.json", R"({"type": "CheckLevelList", "fields": {"title": "One"}})"},
    {"templates/Crate.json", R"({"objects": [{"name": "Crate", "children": [{"id": "lid", "name": "Lid"}]}]})"},
    {"scenes/Next.json", R"({"objects": [{"name": "Empty"}]})"},
    {"scenes/Start.json", R"({"objects": [
      {"id": "canvas", "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": "play", "name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "fields": {"onClick": [{"target": "ground", "method": "SetActive", "arg": false}]}},
          {"type": "LocalizedText", "fields": {"wordId": 1}}]}]},
      {"id": "ground", "name": "Ground", "tag": "Ground", "layer": "Player", "components": [
        {"type": "AudioSource", "fields": {"clip": "Click"}}, {"type": "CheckNoisy"},
        {"type": "CheckLoader", "fields": {"next": "Next"}}]},
      {"id": "door", "name": "Door", "components": [{"type": "Animator", "id": "doorAnimator", "fields": {"controller": "Door"}},
        {"type": "CheckDoor", "fields": {"animator": "doorAnimator", "openTrigger": "open", "restState": "Shut"}}]},
      {"template": "Crate", "id": "crate", "overrides": {"lid": {"active": false}}},
      {"name": "LidHolder", "components": [{"type": "CheckLoader", "fields": {"next": "Start"}}]}]})"},
    {"scripts/start.json", R"({"steps": [{"click": "Canvas/Play"}, {"load": "Next"}, {"waitScene": "Next"},
      {"click": "Play"}]})"},
};

// One case of the table: a single text replacement in one file of kSound and the exact line it
// must produce.
struct Fault {
  // Serves as the test's name and as part of its folder name, so it has to be unique and made of
  // characters that gtest accepts in a name.
  const char* name;
  // Has to be a key of kSound, because looking up another name would add a new empty file instead
  // of breaking an existing one.
  const char* file;     // the file broken
  // The first match in the file is the one replaced, so the text must be long enough to hit the
  // intended place.
  const char* from;     // the text replaced in it
  const char* to;
  const char* message;  // the one error line the check gives
};

// ContentChecks is a plain fixture, and the parameter interface adds GetParam to it. Both suites
// thus use the same Write, Check and Errors.
class BrokenContent : public ContentChecks, public ::testing::WithParamInterface<Fault> {};

TEST_F(ContentChecks, ASoundFolderPassesWithoutRunningItsScenes) {
  Write("sound", kSound);
  EXPECT_EQ(Check(), 0) << out.str();
  // One for each entry of kSound, so adding or removing a file there changes this number.
  EXPECT_NE(out.str().find(": 12 files, 0 errors"), std::string::npos) << out.str();
}

TEST_P(BrokenContent, GivesItsOwnErrorWithFileAndPlace) {
  const Fault& f = GetParam();
  // Each case patches its own copy, so the faults cannot add up.
  std::map<std::string, std::string> files = kSound;
  std::string& text = files[f.file];
  // With an empty from, the text in to becomes the whole file instead of replacing a part of it.
  if (*f.from) {
    auto at = text.find(f.from);
    // Catches a table entry that no longer matches kSound. Otherwise nothing would be replaced and
    // the case would test sound content.
    ASSERT_NE(at, std::string::npos) << f.from;
    // For UnknownMethod this turns SetActive into Hide in the button of Play. RectTransform and
    // Image come before the Button, so the message places the fault at components[2] and
    // onClick[0], both counted from zero.
    text.replace(at, std::string(f.from).size(), f.to);
  } else {
    text = f.to;
  }
  Write(f.name, files);
  EXPECT_EQ(Check(), 1);
  // The whole list is compared, so a fault that sets off a second, follow-on error fails as well.
  // Adding a case means finding a change with exactly one consequence.
  EXPECT_EQ(Errors(), std::vector<std::string>{f.message}) << out.str();
}

// Each entry becomes a test of its own, named after the fault by the function at the end, so a
// failure points at its row. The expected messages count objects, components and list entries from
// zero but script steps from one: the load in step 2 is the second entry of start.json.
// ClickedObjectMissing shows how far a click is searched: the current scene, the other scene, then
// the templates. That is why the sound script may click Play after moving to Next, which has no
// such object.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    ::testing::Values(
        // The faults the check is for, one each.
        Fault{"UnknownMethod", "scenes/Start.json", R"("method": "SetActive")", R"("method": "Hide")",
              "scenes/Start.json: objects[0]'Canvas'/'Play'.components[2] Button.onClick[0]: the event entry \"ground\".Hide: "
              "GameObject binds no method 'Hide'"},
        Fault{"OtherArgumentKind", "scenes/Start.json", R"("arg": false)", R"("arg": 1)",
              "scenes/Start.json: objects[0]'Canvas'/'Play'.components[2] Button.onClick[0]: the event entry "
              "\"ground\".SetActive: GameObject.SetActive takes a bool; the entry gives an int"},
        Fault{"MissingTag", "scenes/Start.json", R"("tag": "Ground")", R"("tag": "Enemy")",
              "scenes/Start.json: objects[1]'Ground': unknown tag \"Enemy\" (not in project.json)"},
        Fault{"MissingClip", "scenes/Start.json", R"("clip": "Click")", R"("clip": "Boom")",
              "scenes/Start.json: objects[1]'Ground'.components[0] AudioSource.clip: unknown audio clip \"Boom\" (not in "
              "clips.json)"},
        Fault{"MissingWord", "scenes/Start.json", R"("wordId": 1)", R"("wordId": 7)",
              "scenes/Start.json: objects[0]'Canvas'/'Play'.components[3] LocalizedText.wordId: word 7 is not in the "
              "English table (localization/English.json)"},
        Fault{"MissingTemplate", "scenes/Start.json", R"("template": "Crate")", R"("template": "Barrel")",
              "scenes/Start.json: objects[3]'Barrel': unknown template 'Barrel' (templates/Barrel.json is missing)"},
        Fault{"ScriptNamesMissingScene", "scripts/start.json", R"({"load": "Next"})", R"({"load": "Nowhere"})",
              "scripts/start.json: step 2 (load): there is no scene Nowhere (content/scenes/Nowhere.json)"},
        // And the rest of what it reads.
        Fault{"MissingLayer", "scenes/Start.json", R"("layer": "Player")", R"("layer": "Water2")",
              "scenes/Start.json: objects[1]'Ground': unknown layer \"Water2\" (not in project.json)"},
        Fault{"LoaderNamesMissingScene", "scenes/Start.json", R"({"next": "Next"})", R"({"next": "Later"})",
              "scenes/Start.json: objects[1]'Ground'.components[2] CheckLoader.next: no scene 'Later' (scenes/Later.json)"},
        Fault{"MissingAnimatorParameter", "scenes/Start.json", R"("openTrigger": "open")", R"("openTrigger": "opened")",
              "scenes/Start.json: objects[2]'Door'.components[1] CheckDoor.openTrigger: animator controller 'Door' has no "
              "parameter 'opened'"},
        Fault{"MissingAnimatorState", "scenes/Start.json", R"("restState": "Shut")", R"("restState": "Closed")",
              "scenes/Start.json: objects[2]'Door'.components[1] CheckDoor.restState: animator controller 'Door' has no "
              "state 'Closed'"},
        Fault{"MissingController", "scenes/Start.json", R"({"controller": "Door"})", R"({"controller": "Gate"})",
              "scenes/Start.json: objects[2]'Door'.components[0] Animator.controller: no animator controller 'Gate' "
              "(animators/Gate.json)"},
        Fault{"UnknownInnerId", "scenes/Start.json", R"({"lid": {"active": false}})", R"({"lids": {"active": false}})",
              "scenes/Start.json: objects[3]'Crate'.overrides.lids: no id 'lids' inside template 'Crate'"},
        Fault{"ClickedObjectMissing", "scripts/start.json", R"({"click": "Play"})", R"({"click": "Canvas/Pause"})",
              "scripts/start.json: step 4 (click): no object \"Canvas/Pause\" in the scene Next (nor in Start, nor in a "
              "template)"},
        Fault{"ProjectListsMissingScene", "project.json", R"(["Start", "Next"])", R"(["Start", "Later"])",
              "project.json: scenes[1]: no scene 'Later' (scenes/Later.json)"},
        Fault{"ProjectUnknownKey", "project.json", R"({"scenes")", R"({"sceens": [], "scenes")",
              "project.json: unknown key 'sceens'"},
        Fault{"AssetUnknownField", "assets/Levels/One.json", R"("title")", R"("titel")",
              "assets/Levels/One.json: titel: unknown field 'titel'"},
        Fault{"CameraUnknownField", "cameras/Default.json", R"("distance")", R"("distanse")",
              "cameras/Default.json: (top): unknown field 'distanse'"},
        Fault{"ControllerUnknownState", "animators/Door.json", R"("to": "Shut")", R"("to": "Ajar")",
              "Animator controller 'Door': transition from 'Open' to unknown state 'Ajar'"},
        Fault{"ClipListUnknownField", "clips.json", R"("length")", R"("lenght")",
              "clips.json: clips[0]: unknown field 'lenght'"},
        Fault{"WordTableBadEntry", "localization/English.json", R"("1": "Play")", R"("1": "Play", "two": "x")",
              "[Localization] localization/English.json: bad entry \"two\""},
        Fault{"DeviceProfileBadField", "devices/default.json", R"("name": "a phone")", R"("nmae": "a phone")",
              "devices/default.json: unknown key \"nmae\""},
        Fault{"TemplateIncludesItself", "templates/Crate.json", R"("name": "Lid")",
              R"("name": "Lid", "children": [{"template": "Crate"}])",
              "templates/Crate.json: objects[0]'Crate'/'Lid'/'Crate': template 'Crate' includes itself (Crate -> Crate)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
