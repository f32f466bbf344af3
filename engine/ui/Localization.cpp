/*
 * Looks up texts by number in per-language tables, falling back from the current language to the
 * default and then to a placeholder. Static calls go through Instance(), which loads the language
 * list and the stored choice on first use, while TableOf reads each table when it is first asked
 * for. Apply is the one path that switches language: it stores the choice, updates the current
 * language and then raises the event. The content checks share the same loaded list and the same
 * table parser.
 */
#include "engine/ui/Localization.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/scene/Content.h"

namespace engine {

namespace {
// A missing file and broken JSON both give nullopt, but only broken JSON is logged here, so
// callers that care about a missing file report it themselves.
std::optional<Json> ReadJson(const std::string& relative) {
  auto text = Content::Read(relative);
  if (!text) return std::nullopt;
  try {
    return Json::parse(*text);
  } catch (const std::exception& e) {
    Log::Error("[Localization] {0} is not valid JSON: {1}", relative, e.what());
    return std::nullopt;
  }
}
}  // namespace

Localization& Localization::Instance() {
  Localization& l = Engine::Current().System<Localization>();
  l.EnsureLoaded();
  return l;
}

void Localization::EnsureLoaded() {
  if (loaded_) return;
  // Set before reading, so a missing or broken list is reported once and not read again at every
  // call. Reload clears the flag.
  loaded_ = true;
  auto list = ReadJson("localization/languages.json");
  if (list && list->is_object()) {
    if (auto it = list->find("languages"); it != list->end() && it->is_array())
      for (auto& l : *it)
        if (l.is_string()) languages_.push_back(l.get<std::string>());
    if (auto it = list->find("default"); it != list->end() && it->is_string()) default_ = it->get<std::string>();
  } else {
    Log::Error("[Localization] no language list in localization/languages.json");
  }
  // From here on the list has at least one language. With no usable list and no default, it
  // becomes just "English".
  if (languages_.empty()) languages_.push_back(default_.empty() ? "English" : default_);
  // The default must be in the list as well: languages ["French", "German"] with default "English"
  // make French the default.
  if (std::find(languages_.begin(), languages_.end(), default_) == languages_.end()) default_ = languages_.front();

  std::string stored = Prefs::GetString(kPrefsKey, "");
  current_ = default_;
  if (!stored.empty()) {
    if (std::find(languages_.begin(), languages_.end(), stored) != languages_.end()) current_ = stored;
    else Log::Warning("[Localization] stored language \"{0}\" is unknown, using {1}", stored, default_);
  }
}

// Returns the cached table, reading it on the first request. References stay valid while other
// tables are added, because inserting into a std::map does not move its elements; GetText relies
// on this when it holds two tables.
const Localization::Table& Localization::TableOf(const std::string& language) {
  auto it = tables_.find(language);
  if (it != tables_.end()) return it->second;
  // The entry is created before the file is read, so a missing or faulty table stays cached as
  // empty and is not tried or warned about again until Reload.
  Table& table = tables_[language];
  if (!Content::Exists("localization/" + language + ".json")) Log::Warning("[Localization] no table for {0}", language);
  else ReadTable("localization/" + language + ".json", table);
  return table;
}

// False means the file has no usable "words" object. Bad single entries are logged and skipped,
// the others are kept, and the result is still true.
bool Localization::ReadTable(const std::string& relative, Table& table) {
  auto json = ReadJson(relative);
  if (!json) return false;
  auto words = json->is_object() ? json->find("words") : json->end();
  if (!json->is_object() || words == json->end() || !words->is_object()) {
    Log::Error("[Localization] {0} has no \"words\" object", relative);
    return false;
  }
  for (auto& [key, value] : words->items()) {
    try {
      size_t used = 0;
      int id = std::stoi(key, &used);
      // stoi stops at the first character that is not a digit: "12a" gives 12 with used 2, but the
      // key has 3 characters, so it is refused. The throw lands in the same handler as stoi's own
      // errors.
      if (used != key.size() || !value.is_string()) throw std::invalid_argument(key);
      table[id] = value.get<std::string>();
    } catch (const std::exception&) {
      Log::Error("[Localization] {0}: bad entry \"{1}\"", relative, key);
    }
  }
  return true;
}

// Without an engine there is no table to ask, so the value passes with an empty answer.
std::string Localization::WordFault(const std::string& value) {
  if (!Engine::TryCurrent()) return {};
  size_t used = 0;
  int id = 0;
  try {
    id = std::stoi(value, &used);
  } catch (const std::exception&) {
  }
  // When stoi throws, used is still 0, so text without a number, an empty value and an id too
  // large for int all end here, as does a partly numeric value such as "7b".
  if (used == 0 || used != value.size()) return "a word id is a number, not '" + value + "'";
  Localization& l = Instance();
  if (!Content::Exists("localization/" + l.default_ + ".json")) return {};
  if (l.TableOf(l.default_).count(id)) return {};
  return "word " + value + " is not in the " + l.default_ + " table (localization/" + l.default_ + ".json)";
}

// The language list and the table files are checked differently: the list for its shape and for a
// table per language, a table for its name and its entries. Checking goes on after a faulty entry,
// so one run reports several.
void Localization::CheckFile(const std::string& relative) {
  const std::string list = "localization/languages.json";
  Localization& l = Instance();
  if (relative == list) {
    auto json = ReadJson(list);
    if (!json) return;
    if (!json->is_object() || !json->contains("languages") || !(*json)["languages"].is_array() ||
        !json->contains("default") || !(*json)["default"].is_string()) {
      Log::Error("[Localization] {0}: expected {{\"default\": \"<language>\", \"languages\": [...]}}", list);
      return;
    }
    for (auto& language : (*json)["languages"]) {
      if (!language.is_string()) Log::Error("[Localization] {0}: a language is a name, not {1}", list, language.dump());
      else if (!Content::Exists("localization/" + language.get<std::string>() + ".json"))
        Log::Error("[Localization] {0}: no table for {1} (localization/{1}.json)", list, language.get<std::string>());
    }
    // Compared with the languages loaded by Instance(), not with the JSON just read.
    if (std::find(l.languages_.begin(), l.languages_.end(), (*json)["default"].get<std::string>()) == l.languages_.end())
      Log::Error("[Localization] {0}: the default language {1} is not in the list", list, (*json)["default"].dump());
    return;
  }
  // The file name without its extension is the language: "localization/French.json" gives
  // "French".
  std::string language = std::filesystem::path(relative).stem().string();
  if (std::find(l.languages_.begin(), l.languages_.end(), language) == l.languages_.end())
    Log::Error("[Localization] {0}: {1} is not a language of {2}", relative, language, list);
  // Parsed into a throwaway table just for the logged faults; the cached tables stay as they are.
  Table table;
  ReadTable(relative, table);
}

void Localization::WarnOnce(const std::string& language, int wordId, const std::string& text) {
  // insert reports true only for a pair not seen before. The fallback and the no-text warning
  // share this key, so a word gets one of them per language.
  if (warned_.insert({language, wordId}).second) Log::Warning(text);
}

std::string Localization::Placeholder(int wordId) { return "[#" + std::to_string(wordId) + "]"; }

// A word whose text is empty still counts as found and does not fall back.
std::string Localization::GetText(int wordId) {
  if (!Engine::TryCurrent()) return Placeholder(wordId);
  Localization& l = Instance();
  const Table& current = l.TableOf(l.current_);
  if (auto it = current.find(wordId); it != current.end()) return it->second;
  // When the current language is the default, a second lookup would search the same table, so it
  // goes straight to the placeholder.
  if (l.current_ != l.default_) {
    const Table& fallback = l.TableOf(l.default_);
    if (auto it = fallback.find(wordId); it != fallback.end()) {
      l.WarnOnce(l.current_, wordId,
                 fmt::format("[Localization] word {0} missing in {1}, using {2}", wordId, l.current_, l.default_));
      return it->second;
    }
  }
  l.WarnOnce(l.current_, wordId, fmt::format("[Localization] no text for word {0} in {1}", wordId, l.current_));
  return Placeholder(wordId);
}

// Can be false for a word that GetText still finds in the default language.
bool Localization::HasText(int wordId) {
  if (!Engine::TryCurrent()) return false;
  Localization& l = Instance();
  return l.TableOf(l.current_).count(wordId) > 0;
}

const std::vector<std::string>& Localization::languages() { return Instance().languages_; }
std::string Localization::currentLanguage() { return Instance().current_; }

// Zero-based position in the list. The search finds a match because loading and Apply only accept
// listed languages as current.
int Localization::currentLanguageIndex() {
  Localization& l = Instance();
  auto it = std::find(l.languages_.begin(), l.languages_.end(), l.current_);
  return static_cast<int>(it - l.languages_.begin());
}

bool Localization::Apply(const std::string& language) {
  if (std::find(languages_.begin(), languages_.end(), language) == languages_.end()) {
    Log::Warning("[Localization] unknown language \"{0}\"", language);
    return false;
  }
  Prefs::SetString(kPrefsKey, language);
  if (language == current_) return true;
  // Updated before the event, so listeners that call GetText already get the new language.
  current_ = language;
  changed_.Raise(current_);
  return true;
}

bool Localization::SetLanguage(const std::string& language) { return Instance().Apply(language); }

bool Localization::SetLanguageByIndex(int index) {
  Localization& l = Instance();
  if (index < 0 || index >= static_cast<int>(l.languages_.size())) {
    Log::Warning("[Localization] language index {0} out of range", index);
    return false;
  }
  return l.Apply(l.languages_[static_cast<size_t>(index)]);
}

Event<const std::string&>& Localization::languageChanged() { return Instance().changed_; }

// Does not use Instance(), which would load the language data just to remove a listener. Without
// an engine or a localization system there is nothing to do.
void Localization::StopListening(EventHandle handle) {
  Engine* e = Engine::TryCurrent();
  if (Localization* l = e ? e->FindSystem<Localization>() : nullptr) l->changed_.Unsubscribe(handle);
}

// Listeners stay subscribed and no change event is raised. The current language is chosen again
// from the prefs store at the next use.
void Localization::Reload() {
  Engine* e = Engine::TryCurrent();
  Localization* l = e ? e->FindSystem<Localization>() : nullptr;
  if (!l) return;
  l->loaded_ = false;
  l->languages_.clear();
  l->default_.clear();
  l->tables_.clear();
  l->warned_.clear();
}

}  // namespace engine
