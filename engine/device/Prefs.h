#pragma once
// Static access to the current preferences store for game code. The store is owned elsewhere
// (the app sets it at start); without one, reads give the default and writes warn.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

class Prefs {
 public:
  Prefs() = delete;

  // Not owning; a store that is destroyed detaches itself.
  static void SetStore(PrefsStore* store);
  static PrefsStore* Store();

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static std::int32_t GetInt(std::string_view key, std::int32_t def = 0);
  static float GetFloat(std::string_view key, float def = 0.f);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes now rather than at the end of the frame; false if that failed or there is no store.
  static bool Save();
};

}  // namespace engine
