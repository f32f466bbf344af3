#pragma once
// Preferences: string, int and float values by key, held in memory and written whole to one
// backend, a file in the data folder or (for tests) a string standing in for that file.
//
// Guarantees: a write is readable at once; Flush makes the backend hold exactly what is in memory
// or, when it fails, leaves the previous content untouched and the store still dirty. A file is
// replaced by writing <file>.tmp, syncing it and renaming it over <file>, so a kill at any instant
// leaves the old store or the new one, never a mix. A store that cannot be read is moved aside
// (<file>.corrupt, then .corrupt.1, .corrupt.2, ...) and reported, never written over.
// Assumes: one process owns the file, and all calls come from the game thread.
// Data: a sorted map key -> value (the variant keeps each key's type), a dirty flag, the backend
// (path, or the string "disk"), and what was moved aside.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PrefsStore {
 public:
  // Both load at once. Neither is copyable nor movable (the facade points at the store), but the
  // factories return prvalues, so `auto store = PrefsStore::InMemory();` works.
  static PrefsStore InFile(std::filesystem::path file);
  // An empty initialDisk means no store was ever written.
  static PrefsStore InMemory(std::string initialDisk = {});

  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  // Detaches from Prefs if it points here. Does not flush: the owner does at quit.
  ~PrefsStore();

  // Keys and strings must be valid UTF-8 (the file is JSON); other writes are refused and logged.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  // A key holding another type reads as the default.
  std::string GetString(std::string_view key, std::string_view def = "") const;
  std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  std::vector<std::string> Keys() const;  // byte order

  // True while memory holds writes the backend does not.
  bool Dirty() const { return dirty_; }
  // Writes to the backend when dirty; true when the backend is up to date.
  bool Flush();
  bool Save() { return Flush(); }

  // Drops everything in memory and loads again from the backend, as a restarted process would.
  void SimulateKill();

  // In-memory backend only (empty for a file store).
  const std::string& MemoryDisk() const { return disk_; }
  const std::vector<std::string>& CorruptAside() const { return corruptAside_; }

  // The store's file; empty for the in-memory backend.
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<std::string, std::int32_t, float>;
  using Entries = std::map<std::string, Value, std::less<>>;
  enum class Backend { File, Memory };

  PrefsStore(Backend backend, std::filesystem::path file, std::string disk);

  void Load();
  void LoadFile();
  void MoveAside(const std::string& text, const std::string& reason);
  bool WriteFile(const std::string& text, std::string& reason) const;
  std::string Serialize() const;
  std::string Where() const;
  void Put(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;

  Backend backend_;
  std::filesystem::path file_;
  std::string disk_;
  std::vector<std::string> corruptAside_;
  Entries entries_;
  bool dirty_ = false;
  // An unreadable file could not be moved aside: it stays, and nothing is written over it.
  bool blocked_ = false;
  // Reason of the last failed flush, so a failure that repeats every frame is logged once.
  std::string lastFailure_;
};

}  // namespace engine
