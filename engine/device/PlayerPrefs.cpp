/*
 * Passes static preference calls on to the PrefsStore last given to SetStore, held in one pointer
 * that starts null. Reads take that pointer as it is and fall back to the caller's default, while
 * writes, deletes and saves take it through ForWrite, which logs when it is null. The pointer
 * belongs to this source file alone, so a store set here is not the one Prefs.cpp uses.
 */
#include "engine/device/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/device/PrefsStore.h"

namespace engine {
namespace {

// Returns a reference, so SetStore can assign through the call.
PrefsStore*& Current() {
  static PrefsStore* store = nullptr;
  return store;
}

// A write with nowhere to go is a setup fault the game should hear about, every time.
PrefsStore* ForWrite() {
  PrefsStore* store = Current();
  if (!store) Log::Warning("[Prefs] no store");
  return store;
}

}  // namespace

void PlayerPrefs::SetStore(PrefsStore* store) { Current() = store; }
PrefsStore* PlayerPrefs::Store() { return Current(); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (auto* s = ForWrite()) s->SetString(key, value);
}
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  if (auto* s = ForWrite()) s->SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (auto* s = ForWrite()) s->SetFloat(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  auto* s = Current();
  return s ? s->GetString(key, def) : std::string(def);
}
std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t def) {
  auto* s = Current();
  return s ? s->GetInt(key, def) : def;
}
float PlayerPrefs::GetFloat(std::string_view key, float def) {
  auto* s = Current();
  return s ? s->GetFloat(key, def) : def;
}
bool PlayerPrefs::HasKey(std::string_view key) {
  auto* s = Current();
  return s && s->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (auto* s = ForWrite()) s->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  if (auto* s = ForWrite()) s->DeleteAll();
}
bool PlayerPrefs::Save() {
  // Counts as a write: with no store it warns and gives false.
  auto* s = ForWrite();
  return s && s->Save();
}

}  // namespace engine
