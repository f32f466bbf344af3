#pragma once
// Text by word id in the current language.
//
// Data: content/localization/languages.json lists the languages in order and names the default
// one ({"default": "English", "languages": [...]}); content/localization/<Language>.json holds
// {"words": {"<id>": "text", ...}}. Tables are read on first use, per engine.
//
// Guarantees: the current language is one of the list. It is kept in the prefs store under
// kPrefsKey; setting a language stores it (also when it is already current) and raises the change
// event only when it changes. A stored name that is not in the list falls back to the default with
// a warning. A word missing in the current language is taken from the default language; missing
// there too, the text is a visible placeholder, "[#<id>]". Each gap is warned about once per
// language and word.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

namespace engine {

class Localization : public EngineSystem {
 public:
  static constexpr const char* kPrefsKey = "language";

  static std::string GetText(int wordId);
  static bool HasText(int wordId);  // in the current language itself
  static std::string Placeholder(int wordId);

  static const std::vector<std::string>& languages();
  static std::string currentLanguage();
  static int currentLanguageIndex();
  // False, with a warning, for a language that is not in the list (the language stays).
  static bool SetLanguage(const std::string& language);
  static bool SetLanguageByIndex(int index);
  // Raised with the new language after it changed.
  static Event<const std::string&>& languageChanged();
  // Safe at any time, also when the engine is being torn down.
  static void StopListening(EventHandle handle);

  // Forgets the tables (they are read again at the next use); for tests that write content.
  static void Reload();

  // The content checks: why `value` is not a word of the default language's table (empty when it
  // is, or when there is no table to ask); every fault of a file of localization/, logged.
  static std::string WordFault(const std::string& value);
  static void CheckFile(const std::string& relative);

 private:
  using Table = std::map<int, std::string>;
  static Localization& Instance();
  void EnsureLoaded();
  const Table& TableOf(const std::string& language);
  // A table file's words; faults are logged naming the file.
  static bool ReadTable(const std::string& relative, Table& table);
  bool Apply(const std::string& language);
  void WarnOnce(const std::string& language, int wordId, const std::string& text);

  bool loaded_ = false;
  std::vector<std::string> languages_;
  std::string default_;
  std::string current_;
  std::map<std::string, Table> tables_;
  std::set<std::pair<std::string, int>> warned_;
  Event<const std::string&> changed_;
};

}  // namespace engine
