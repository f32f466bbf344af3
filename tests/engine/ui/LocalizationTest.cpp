/*
 * Checks how the current language is chosen, stored and used to look up words by number, and how
 * text components follow it. The fixture writes a small content folder under the temp directory
 * and points Content at it, so its tests read those tables and not the shipped ones. Language
 * state is static and the choice is kept in Prefs, so order matters: a stored choice counts at
 * first use or after Reload. The last test has no fixture; it reads the shipped tables and
 * compares their word ids with the English set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/device/Prefs.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "tests/support/SimWorld.h"

namespace fs = std::filesystem;
using engine::Localization;

namespace {

// A small content folder: English (default) complete, French missing a word, German without a
// table file.
class Localized : public testing_support::SimWorld {
 protected:
  Localized() {
    // The test name is part of the folder name, so two tests of this fixture running side by side
    // don't overwrite each other's tables.
    root = fs::temp_directory_path() / ("twofold-localization-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "localization");
    // The default stands second in the list on purpose of the index check: code that took entry 0
    // for the default would start in French.
    Write("languages.json", R"({"default": "English", "languages": ["French", "English", "German"]})");
    Write("English.json", R"({"words": {"1": "Play", "2": "Quit", "3": "Only in English"}})");
    Write("French.json", R"({"words": {"1": "Jouer", "2": "Quitter"}})");
    engine::Content::SetRoot(root);
  }
  ~Localized() override {
    // Content goes back to its own root before the folder is deleted, so it doesn't stay pointed
    // at a deleted path; the shipped-table test relies on that root too.
    engine::Content::ResetRoot();
    fs::remove_all(root);
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete when the next line runs.
  void Write(const std::string& file, const std::string& text) { std::ofstream(root / "localization" / file) << text; }
  int Warnings() const { return engine::Log::CountLevel(engine::LogLevel::Warning); }

  fs::path root;
};

TEST_F(Localized, StartsInTheDefaultLanguageAndStoresEveryChoice) {
  EXPECT_EQ(Localization::currentLanguage(), "English");
  EXPECT_EQ(Localization::currentLanguageIndex(), 1);
  EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"French", "English", "German"}));
  EXPECT_EQ(Localization::GetText(1), "Play");

  std::vector<std::string> changes;
  // Subscribed after the first lookups, so the list records just the changes made by the calls
  // below.
  Localization::languageChanged().Subscribe([&](const std::string& l) { changes.push_back(l); });
  EXPECT_TRUE(Localization::SetLanguageByIndex(0));
  EXPECT_EQ(Localization::GetText(1), "Jouer");
  EXPECT_EQ(engine::Prefs::GetString(Localization::kPrefsKey), "French");

  EXPECT_TRUE(Localization::SetLanguage("French"));  // stored again, no change event
  EXPECT_FALSE(Localization::SetLanguage("Klingon"));
  // Valid indexes are 0 to 2 here, so 3 is the first one past the end.
  EXPECT_FALSE(Localization::SetLanguageByIndex(3));
  EXPECT_EQ(Localization::currentLanguage(), "French");
  // Of the four calls that set a language, just the first is a change: the second repeats French
  // and the last two are refused, leaving French in place.
  EXPECT_EQ(changes, (std::vector<std::string>{"French"}));
  EXPECT_TRUE(LoggedPart("Klingon"));
}

TEST_F(Localized, TheStoredLanguageIsReadAtFirstUseAndAnUnknownOneFallsBack) {
  // The preference has to be written before the first Localization call of the test, because that
  // call reads it.
  engine::Prefs::SetString(Localization::kPrefsKey, "French");
  EXPECT_EQ(Localization::currentLanguage(), "French");

  engine::Prefs::SetString(Localization::kPrefsKey, "Elvish");
  // The language has already been read by now, so Reload is needed to make the new preference
  // count.
  Localization::Reload();
  EXPECT_EQ(Localization::currentLanguage(), "English");
  EXPECT_TRUE(LoggedPart("Elvish"));
}

TEST_F(Localized, MissingWordsFallBackToTheDefaultLanguageThenToAVisiblePlaceholder) {
  struct Case {
    std::string language;
    int id;
    std::string text;
    std::string warning;  // a fragment, empty for none
  };
  // French has words 1 and 2, so 3 comes from English, while 99 is in neither table and gives the
  // placeholder. German is a listed language without a file, so even word 1 comes from English.
  std::vector<Case> cases = {
      {"French", 2, "Quitter", ""},
      {"French", 3, "Only in English", "word 3 missing in French, using English"},
      {"French", 99, "[#99]", "no text for word 99 in French"},
      {"English", 99, "[#99]", "no text for word 99 in English"},
      {"German", 1, "Play", "no table for German"},
  };
  for (auto& c : cases) {
    ASSERT_TRUE(Localization::SetLanguage(c.language));
    // Cleared after the switch, so the warnings counted below come from the lookup. For German
    // this means the missing table is reported when a word is asked for.
    engine::Log::ClearCapture();
    EXPECT_EQ(Localization::GetText(c.id), c.text) << c.language << " " << c.id;
    int warned = Warnings();
    EXPECT_EQ(warned > 0, !c.warning.empty()) << c.language << " " << c.id;
    if (!c.warning.empty()) {
      EXPECT_TRUE(LoggedPart(c.warning)) << c.language << " " << c.id;
    }
    EXPECT_EQ(Localization::GetText(c.id), c.text) << c.language << " " << c.id;
    // The repeated lookup must return the same text without adding a warning.
    EXPECT_EQ(Warnings(), warned) << "warned twice: " << c.language << " " << c.id;
  }
  // This depends on the last row leaving German selected. HasText looks at the language's own
  // table without the fallback, so it is false although GetText(1) gave "Play".
  EXPECT_FALSE(Localization::HasText(1));  // German has no table
}

TEST_F(Localized, LocalizedTextRefreshesWhileLiveAndCatchesUpWhenSwitchedOn) {
  engine::GameObject* go = Create("Caption");
  auto* text = go->AddComponent<engine::Text>();
  auto* loc = go->AddComponent<engine::LocalizedText>();
  loc->SetWordId(1);
  // No frame is stepped here or after the switches below: the text is updated inside the call
  // itself.
  EXPECT_EQ(text->text(), "Play");
  Localization::SetLanguage("French");
  EXPECT_EQ(text->text(), "Jouer");

  go->SetActive(false);
  Localization::SetLanguage("English");
  // A switched-off component misses the change and keeps the old word; switching it on must fetch
  // the current one.
  EXPECT_EQ(text->text(), "Jouer");
  go->SetActive(true);
  EXPECT_EQ(text->text(), "Play");

  engine::Object::DestroyImmediate(go);
  Localization::SetLanguage("French");  // a destroyed component no longer listens
  EXPECT_EQ(Errors(), 0);

  auto* bare = Create("NoText")->AddComponent<engine::LocalizedText>();
  bare->Refresh();
  EXPECT_TRUE(LoggedPart("[LocalizedText] NoText has no text element"));
}

TEST_F(Localized, ASceneTextShowsItsWordAsSoonAsItLoads) {
  // The language is set before loading, so no change event follows that could refresh the text;
  // the component has to fetch word 2 while the scene loads.
  Localization::SetLanguage("French");
  engine::SceneManager::LoadSceneFromText("Menu", R"({"objects": [
    {"name": "Quit", "components": [{"type": "Text"}, {"type": "LocalizedText", "fields": {"wordId": 2}}]}]})");
  auto* quit = engine::GameObject::Find("Quit");
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->GetComponent<engine::Text>()->text(), "Quitter");
}

// The shipped tables: the language picker's buttons follow this order, and every language has
// every word of the default one.
TEST(ShippedLocalization, LanguagesComeInThePickersOrderAndEveryTableIsComplete) {
  auto read = [](const std::string& file) {
    auto text = engine::Content::Read("localization/" + file);
    EXPECT_TRUE(text.has_value()) << file;
    // A missing file fails the check above and is then parsed as an empty object, so the test goes
    // on to report the other files.
    return engine::Json::parse(text.value_or("{}"));
  };
  engine::Json list = read("languages.json");
  std::vector<std::string> expected = {"Dutch",   "English", "French",  "German",  "Italian",
                                       "Japanese", "Korean", "Portuguese", "Russian", "Spanish",
                                       "Swedish", "Turkish", "ChineseSimplified", "ChineseTraditional"};
  EXPECT_EQ(list["languages"].get<std::vector<std::string>>(), expected);
  EXPECT_EQ(list["default"], "English");
  std::set<std::string> words;
  engine::Json english = read("English.json");
  for (auto& [id, text] : english["words"].items()) words.insert(id);
  for (auto& language : expected) {
    std::set<std::string> own;
    engine::Json table = read(language + ".json");
    for (auto& [id, text] : table["words"].items()) {
      own.insert(id);
      EXPECT_FALSE(text.get<std::string>().empty()) << language << " " << id;
    }
    // Comparing whole sets catches extra ids as well as missing ones. English is compared with
    // itself, but the loop still checks it for empty texts.
    EXPECT_EQ(own, words) << language;
  }
}

}  // namespace
