/*
 * Keeps typed values in a sorted map and converts them to and from versioned JSON text.
 * Construction loads the backend; setters and deletes change only the map and raise dirty_, and
 * Flush then writes the whole map out. Loading parses into a scratch map that is adopted only when
 * the text is valid throughout; otherwise the content is moved aside and the store starts empty.
 * If a file cannot be moved aside, blocked_ makes Flush fail until the next Load.
 */
#include "engine/device/PrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Serialize writes this number and Parse demands it, so raising it makes Parse reject stores
// already on disk, and they are moved aside.
constexpr int kVersion = 1;

std::string ErrnoText(int e) { return std::generic_category().message(e); }

// Appends to the full name rather than replacing the extension: prefs.json with .tmp gives
// prefs.json.tmp. The result stays in the same folder, which the renames below rely on.
fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

// Looks at the path itself without following links, so a dangling link also counts as a taken
// name.
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// The JSON writer refuses invalid UTF-8, so such text is refused before it gets in.
bool Encodable(std::string_view s) {
  bool ascii = true;
  // Plain ASCII is valid UTF-8, so the usual key or value skips building and dumping a JSON value.
  for (unsigned char c : s) ascii = ascii && c < 0x80;
  if (ascii) return true;
  try {
    (void)json(std::string(s)).dump();
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

// For messages only: bad bytes are replaced instead of throwing, so a key that Encodable refused
// can still be logged.
std::string Quoted(std::string_view s) {
  return json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// JSON has no NaN or infinities, so those are written as strings.
json EncodeFloat(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  // Widening to double is exact, so DecodeFloat gets the same float back.
  return static_cast<double>(f);
}

std::optional<float> DecodeFloat(const json& v) {
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (s == "inf") return std::numeric_limits<float>::infinity();
    if (s == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  if (!v.is_number()) return std::nullopt;
  // 1e39, for example, is a valid double but lies above the float maximum of about 3.4e38, so the
  // entry is refused.
  double d = v.get<double>();
  // Converting a double outside the float range is undefined.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(d);
}

// The parser keeps non-negative integers as unsigned and negative ones as signed. The unsigned
// case must come first, because is_number_integer is true for both. 2147483648 fails the first
// bound and -2147483649 the second; 1.0 is a floating-point number and gives nothing.
std::optional<std::int32_t> DecodeInt(const json& v) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
    return static_cast<std::int32_t>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < lo || i > hi) return std::nullopt;
    return static_cast<std::int32_t>(i);
  }
  return std::nullopt;
}

// Returns why the text is not a store, or an empty string after filling `out`.
template <class Entries, class Value>
std::string Parse(const std::string& text, Entries& out) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    return e.what();
  }
  if (!doc.is_object()) return "the top level is not an object";
  auto version = doc.find("version");
  if (version == doc.end()) return "no version";
  if (!version->is_number_integer() || version->get<std::int64_t>() != kVersion)
    return "unsupported version " + version->dump();
  auto entries = doc.find("entries");
  if (entries == doc.end() || !entries->is_object()) return "no entries object";

  // A single bad entry rejects the whole text. By then `out` may hold the entries before it, so
  // callers pass a scratch map and drop it on failure.
  for (const auto& [key, entry] : entries->items()) {
    std::string name = "entry " + Quoted(key);
    if (!entry.is_object()) return name + " is not an object";
    auto t = entry.find("t");
    if (t == entry.end() || !t->is_string()) return name + " has no type";
    // May be end(); each branch below tests that before reading the value.
    auto v = entry.find("v");
    const auto& type = t->template get_ref<const std::string&>();
    std::string bad = name + " has no valid value of type " + Quoted(type);
    if (type == "s") {
      if (v == entry.end() || !v->is_string()) return bad;
      out.emplace(key, Value(v->template get<std::string>()));
    } else if (type == "i") {
      auto i = v == entry.end() ? std::nullopt : DecodeInt(*v);
      if (!i) return bad;
      out.emplace(key, Value(*i));
    } else if (type == "f") {
      auto f = v == entry.end() ? std::nullopt : DecodeFloat(*v);
      if (!f) return bad;
      out.emplace(key, Value(*f));
    } else {
      return name + " has unknown type " + Quoted(type);
    }
  }
  return {};
}

// Missing is a normal first start and goes unreported; Failed means something is there but could
// not be read.
enum class ReadResult { Ok, Missing, Failed };

// Appends to `text`, which may hold part of the file when a later read fails.
ReadResult ReadAll(const fs::path& p, std::string& text, std::string& reason) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR: a parent is a regular file, so there is no store here either.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    reason = ErrnoText(errno);
    return ReadResult::Failed;
  }
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the call before it read anything, so it is simply tried again.
      if (errno == EINTR) continue;
      reason = ErrnoText(errno);
      ::close(fd);
      return ReadResult::Failed;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadResult::Ok;
}

// write may accept fewer bytes than asked, so the loop resumes at `done`: if 4096 of 10000 bytes
// were taken, the next call starts at offset 4096 with 5904 left.
bool WriteAll(int fd, const std::string& text, std::string& reason) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = ErrnoText(errno);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; some file systems cannot sync a directory, which is fine.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

PrefsStore::PrefsStore(Backend backend, std::filesystem::path file, std::string disk)
    : backend_(backend), file_(std::move(file)), disk_(std::move(disk)) {
  Load();
}

PrefsStore PrefsStore::InFile(std::filesystem::path file) {
  return PrefsStore(Backend::File, std::move(file), {});
}

PrefsStore PrefsStore::InMemory(std::string initialDisk) {
  return PrefsStore(Backend::Memory, {}, std::move(initialDisk));
}

PrefsStore::~PrefsStore() {
  if (Prefs::Store() == this) Prefs::SetStore(nullptr);
}

std::string PrefsStore::Where() const {
  return backend_ == Backend::Memory ? "memory" : file_.string();
}

// Resets all loaded state but leaves corruptAside_, so texts moved aside are still listed after
// SimulateKill.
void PrefsStore::Load() {
  entries_.clear();
  dirty_ = false;
  blocked_ = false;
  lastFailure_.clear();
  if (backend_ == Backend::File) {
    LoadFile();
    return;
  }
  // Empty text would fail to parse and be reported as corrupt.
  if (disk_.empty()) return;
  Entries loaded;
  std::string reason = Parse<Entries, Value>(disk_, loaded);
  if (reason.empty())
    entries_ = std::move(loaded);
  else
    MoveAside(disk_, reason);
}

void PrefsStore::LoadFile() {
  // A leftover temporary file is a write that was cut short; the real file is still whole.
  fs::path tmp = WithSuffix(file_, ".tmp");
  if (Exists(tmp)) {
    std::error_code ec;
    if (fs::remove(tmp, ec))
      Log::Info("[Prefs] discarded unfinished write {}", tmp.string());
    else
      Log::Warning("[Prefs] could not remove unfinished write {}: {}", tmp.string(), ec.message());
  }

  std::string text, reason;
  switch (ReadAll(file_, text, reason)) {
    case ReadResult::Missing:
      // The map stays empty and clean, so no file is created until something is set.
      return;
    case ReadResult::Failed:
      // `reason` is already filled in; an unreadable file takes the same way out as one that does
      // not parse.
      break;
    case ReadResult::Ok: {
      Entries loaded;
      reason = Parse<Entries, Value>(text, loaded);
      if (reason.empty()) {
        entries_ = std::move(loaded);
        return;
      }
      break;
    }
  }
  MoveAside(text, reason);
}

// The memory backend keeps `text` itself; the file backend renames the file, so its bytes stay as
// they were even if only part could be read.
void PrefsStore::MoveAside(const std::string& text, const std::string& reason) {
  if (backend_ == Backend::Memory) {
    std::string aside = "memory.corrupt";
    // Uses the count before this text is added: the first is memory.corrupt, the second
    // memory.corrupt.1.
    if (!corruptAside_.empty()) aside += "." + std::to_string(corruptAside_.size());
    // Must come before the clear below: Load passes disk_ itself as `text`, so clearing first
    // would store an empty string.
    corruptAside_.push_back(text);
    disk_.clear();
    Log::Error("[Prefs] store memory could not be read and was moved to {}: {}", aside, reason);
    return;
  }
  fs::path aside = WithSuffix(file_, ".corrupt");
  // A rename replaces an existing target, so a free name is looked for first. With .corrupt and
  // .corrupt.1 present, the file becomes .corrupt.2.
  for (int i = 1; Exists(aside); ++i) aside = WithSuffix(file_, ".corrupt." + std::to_string(i));
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    // The file is still in place, and Flush checks this flag before it would rename a new one over
    // it.
    blocked_ = true;
    Log::Error("[Prefs] store {} could not be read and could not be moved to {} ({}): {}",
               file_.string(), aside.string(), ec.message(), reason);
    return;
  }
  Log::Error("[Prefs] store {} could not be read and was moved to {}: {}", file_.string(),
             aside.string(), reason);
}

std::string PrefsStore::Serialize() const {
  // The default JSON object is an ordered map, so keys come out sorted.
  json entries = json::object();
  // Each entry becomes an object with a type letter and a value, such as t "i" and v 5. Without
  // the letter, the string "nan" and a float NaN would look the same when read back.
  for (const auto& [key, value] : entries_) {
    json e = json::object();
    if (auto* s = std::get_if<std::string>(&value)) {
      e["t"] = "s";
      e["v"] = *s;
    } else if (auto* i = std::get_if<std::int32_t>(&value)) {
      e["t"] = "i";
      e["v"] = *i;
    } else {
      e["t"] = "f";
      e["v"] = EncodeFloat(std::get<float>(value));
    }
    entries[key] = std::move(e);
  }
  json doc = json::object();
  doc["version"] = kVersion;
  doc["entries"] = std::move(entries);
  // dump throws on invalid UTF-8; SetString and Put keep such text out of the map, so a Flush does
  // not meet it here.
  return doc.dump(2) + "\n";
}

// The order of steps carries the guarantee: write the temporary file, sync it, close it, rename
// it, then sync the folder. Renaming before the sync could leave the real name on incomplete data
// after a power loss.
bool PrefsStore::WriteFile(const std::string& text, std::string& reason) const {
  fs::path dir = file_.parent_path();
  std::error_code ec;
  if (!dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec) {
      reason = ec.message();
      return false;
    }
  }
  fs::path tmp = WithSuffix(file_, ".tmp");
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  bool ok = WriteAll(fd, text, reason);
  if (ok && ::fsync(fd) != 0) {
    reason = ErrnoText(errno);
    ok = false;
  }
  // Runs even after a failed write, so the descriptor is not leaked. close can itself report a
  // write error, but an earlier reason is kept because it came first.
  if (::close(fd) != 0 && ok) {
    reason = ErrnoText(errno);
    ok = false;
  }
  if (ok) {
    fs::rename(tmp, file_, ec);
    if (ec) {
      reason = ec.message();
      ok = false;
    }
  }
  if (!ok) {
    // `reason` already holds its own copy of the message, so reusing `ec` loses nothing, and a
    // failed removal does not hide the real cause.
    fs::remove(tmp, ec);
    return false;
  }
  // A bare file name has an empty parent path, which cannot be opened, so the current folder is
  // synced instead.
  SyncDirectory(dir.empty() ? fs::path(".") : dir);
  return true;
}

bool PrefsStore::Flush() {
  if (!dirty_) return true;
  std::string text = Serialize();
  if (backend_ == Backend::Memory) {
    disk_ = std::move(text);
    dirty_ = false;
    return true;
  }
  std::string reason;
  bool ok = false;
  if (blocked_)
    reason = "the unreadable store there was not moved aside";
  else
    ok = WriteFile(text, reason);
  if (ok) {
    dirty_ = false;
    // Forgetting the reason after a success lets the same failure be logged again if it returns
    // later.
    lastFailure_.clear();
    return true;
  }
  // Flush runs every frame; a failure that keeps coming back is reported once.
  if (reason != lastFailure_) Log::Error("[Prefs] could not write {}: {}", file_.string(), reason);
  lastFailure_ = reason;
  return false;
}

void PrefsStore::SimulateKill() { Load(); }

// All three setters end here. Storing the value a key already has leaves dirty_ alone, so a game
// that sets the same preference each frame does not cause a file write each frame.
void PrefsStore::Put(std::string_view key, Value value) {
  if (!Encodable(key)) {
    Log::Error("[Prefs] write ignored: the key {} is not valid UTF-8", Quoted(key));
    return;
  }
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
    dirty_ = true;
    return;
  }
  // Bitwise for floats: -0 differs from 0, and NaN equals itself.
  bool same = it->second.index() == value.index() &&
              (std::holds_alternative<float>(value)
                   ? std::bit_cast<std::uint32_t>(std::get<float>(value)) ==
                         std::bit_cast<std::uint32_t>(std::get<float>(it->second))
                   : it->second == value);
  // The types are compared first, so int 1 over float 1.0 is a change. That order also keeps
  // std::get<float> from throwing on an entry of another type.
  if (same) return;
  it->second = std::move(value);
  dirty_ = true;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  if (!Encodable(value)) {
    Log::Error("[Prefs] write to {} ignored: the value is not valid UTF-8", Quoted(key));
    return;
  }
  // Only the value was checked above; Put checks the key.
  Put(key, Value(std::string(value)));
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, Value(value)); }

void PrefsStore::SetFloat(std::string_view key, float value) { Put(key, Value(value)); }

// Null both for a missing key and for one holding another type, since get_if gives null on a
// mismatch; the getters turn either into the default. The pointer goes into the map, so it must
// not be kept past a change to that entry.
template <class T>
const T* PrefsStore::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
  const auto* v = Find<std::string>(key);
  return v ? *v : std::string(def);
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t def) const {
  const auto* v = Find<std::int32_t>(key);
  return v ? *v : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
  const auto* v = Find<float>(key);
  return v ? *v : def;
}

// True whatever the type, so a key can exist here while GetInt still returns its default.
bool PrefsStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  // Removing nothing leaves the store clean, and so avoids a needless write.
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void PrefsStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

// Returns copies, so the caller may delete keys while walking the list.
std::vector<std::string> PrefsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, value] : entries_) keys.push_back(key);
  return keys;
}

}  // namespace engine
