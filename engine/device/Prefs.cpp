/*
 * Gives the calls of Prefs their behaviour by forwarding each to the current PrefsStore. Reads
 * with no store give the caller's default without a log line; anything that would change or save
 * data goes through ForWrite and is dropped with a warning. PrefsFrameFlush and the PrefsStore
 * destructor compare against this pointer to decide whether a store is still the one in use.
 */
#include "engine/device/Prefs.h"

#include "engine/core/Log.h"
#include "engine/device/PrefsStore.h"

namespace engine {
namespace {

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

// Null detaches the current store; the old one is neither flushed nor deleted here.
void Prefs::SetStore(PrefsStore* store) { Current() = store; }
PrefsStore* Prefs::Store() { return Current(); }

void Prefs::SetString(std::string_view key, std::string_view value) {
  if (auto* s = ForWrite()) s->SetString(key, value);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) {
  if (auto* s = ForWrite()) s->SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
  if (auto* s = ForWrite()) s->SetFloat(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  auto* s = Current();
  return s ? s->GetString(key, def) : std::string(def);
}
std::int32_t Prefs::GetInt(std::string_view key, std::int32_t def) {
  auto* s = Current();
  return s ? s->GetInt(key, def) : def;
}
float Prefs::GetFloat(std::string_view key, float def) {
  auto* s = Current();
  return s ? s->GetFloat(key, def) : def;
}
bool Prefs::HasKey(std::string_view key) {
  auto* s = Current();
  return s && s->HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
  if (auto* s = ForWrite()) s->DeleteKey(key);
}
void Prefs::DeleteAll() {
  if (auto* s = ForWrite()) s->DeleteAll();
}
bool Prefs::Save() {
  auto* s = ForWrite();
  return s && s->Save();
}

}  // namespace engine
