/*
 * These tests pin down a key-value store for strings, ints and floats that keeps changes in memory
 * until a flush writes them as versioned JSON. Many tests write, flush, call SimulateKill to fall
 * back to what was last flushed, and read again. One suite runs the same checks over an in-memory
 * disk and a real file; the others cover dirty tracking, failed writes, leftover and corrupt data,
 * and the static Prefs front end. The Log capture is shared state, so tests that count messages
 * rely on it being cleared first.
 */
#include "engine/device/PrefsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Returns nullopt when the file cannot be opened and an empty string when it exists but is empty,
// so callers can tell the two apart. Binary mode keeps the bytes unchanged.
std::optional<std::string> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The ASSERT leaves only this helper, not the calling test, and it needs a void return type.
void WriteBytes(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << p;
}

// Appends to the file name itself, where operator/ would add a path component: "prefs.json" with
// ".tmp" gives "prefs.json.tmp".
fs::path WithSuffix(fs::path p, const std::string& suffix) {
  p += suffix;
  return p;
}

// Comparing bit patterns tells -0.0 from 0.0, which == treats as equal.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

std::string ErrnoText(int e) { return std::generic_category().message(e); }

class PrefsTest : public ::testing::Test {
 protected:
  // Prefs holds a global store pointer and Log a global capture, so both are reset before each
  // test. The process id and counter give every test its own folder, even when several test
  // processes run at once; remove_all clears what an earlier process with the same id may have
  // left.
  void SetUp() override {
    Log::ClearCapture();
    Prefs::SetStore(nullptr);
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("twofold-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Prefs::SetStore(nullptr);
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
};

// ---- Behaviour shared by both backends ----

enum class Kind { Memory, File };
// GoogleTest finds this overload by argument lookup and uses it to print the parameter in
// messages.
void PrintTo(Kind k, std::ostream* os) { *os << (k == Kind::Memory ? "memory" : "file"); }

class PrefsBackendTest : public PrefsTest, public ::testing::WithParamInterface<Kind> {
 protected:
  // The data folder does not exist yet: the first flush has to create it.
  fs::path File() const { return dir_ / "data" / "prefs.json"; }

  PrefsStore& Open() {
    store_.reset(GetParam() == Kind::Memory ? new PrefsStore(PrefsStore::InMemory())
                                            : new PrefsStore(PrefsStore::InFile(File())));
    return *store_;
  }

  // A missing file and an empty one both read as "", so the same check works for both backends
  // before the first flush. The memory backend needs Open to have been called, since it asks the
  // store itself.
  std::string Disk() const {
    if (GetParam() == Kind::Memory) return store_->MemoryDisk();
    return ReadBytes(File()).value_or("");
  }

  std::unique_ptr<PrefsStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Backends, PrefsBackendTest, ::testing::Values(Kind::Memory, Kind::File),
                         [](const auto& info) {
                           return info.param == Kind::Memory ? std::string("Memory")
                                                             : std::string("File");
                         });

TEST_P(PrefsBackendTest, WritesAreReadableAtOnceAndReachTheDiskOnlyAtFlush) {
  auto& s = Open();
  s.SetString("name", "Ada");
  s.SetInt("level", 7);
  s.SetFloat("volume", 0.25f);

  EXPECT_EQ(s.GetString("name"), "Ada");
  EXPECT_EQ(s.GetInt("level"), 7);
  EXPECT_EQ(s.GetFloat("volume"), 0.25f);
  EXPECT_TRUE(s.Dirty());
  // The setters alone must not touch the disk; only the flush below may.
  EXPECT_EQ(Disk(), "");

  ASSERT_TRUE(s.Flush());
  EXPECT_FALSE(s.Dirty());
  EXPECT_NE(Disk(), "");

  // From here on the values can come only from the flushed data, since a kill drops the in-memory
  // state and loads the disk again. Keys are expected in sorted order, not in the order they were
  // written.
  s.SimulateKill();
  EXPECT_EQ(s.GetString("name"), "Ada");
  EXPECT_EQ(s.GetInt("level"), 7);
  EXPECT_EQ(s.GetFloat("volume"), 0.25f);
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"level", "name", "volume"}));
  EXPECT_FALSE(s.Dirty());
  EXPECT_EQ(Log::CountLevel(LogLevel::Error), 0);
}

TEST_P(PrefsBackendTest, WritesAfterTheLastFlushAreLostByAKill) {
  auto& s = Open();
  s.SetInt("a", 1);
  s.SetString("b", "kept");
  ASSERT_TRUE(s.Flush());

  // One overwrite, one delete and one new key are all left unflushed, so the kill has to undo each
  // kind of change.
  s.SetInt("a", 2);
  s.DeleteKey("b");
  s.SetFloat("c", 4.5f);
  s.SimulateKill();

  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_EQ(s.GetString("b"), "kept");
  EXPECT_FALSE(s.HasKey("c"));
  EXPECT_FALSE(s.Dirty());

  // A later frame's flush keeps that frame's writes.
  s.SetInt("a", 3);
  s.DeleteKey("b");
  ASSERT_TRUE(s.Save());
  s.SimulateKill();
  EXPECT_EQ(s.GetInt("a"), 3);
  EXPECT_FALSE(s.HasKey("b"));
}

TEST_P(PrefsBackendTest, FloatsRoundTripBitForBit) {
  using L = std::numeric_limits<float>;
  // The list covers what a decimal round trip tends to lose: the sign of zero, denormals, the ends
  // of the range, the neighbour just above 1, and infinities, which JSON numbers cannot express.
  const std::vector<float> values = {0.1f,         1e-7f,          3.4e38f,          -0.0f,
                                     0.0f,         1.0f / 3.0f,    -2.5f,            123456.789f,
                                     16777216.0f,  L::min(),       L::denorm_min(),  -L::denorm_min(),
                                     L::max(),     L::lowest(),    L::epsilon(),     std::nextafter(1.0f, 2.0f),
                                     L::infinity(), -L::infinity()};
  auto& s = Open();
  for (std::size_t i = 0; i < values.size(); ++i) s.SetFloat("f" + std::to_string(i), values[i]);
  s.SetFloat("nan", L::quiet_NaN());
  ASSERT_TRUE(s.Flush());
  s.SimulateKill();

  for (std::size_t i = 0; i < values.size(); ++i) {
    // The default of 42 is not among the values, so an entry that was lost or changed type fails
    // the comparison.
    float back = s.GetFloat("f" + std::to_string(i), 42.f);
    EXPECT_EQ(Bits(back), Bits(values[i])) << "value " << values[i] << " came back as " << back;
  }
  // For NaN only the kind is checked, not the exact bits.
  EXPECT_TRUE(std::isnan(s.GetFloat("nan")));
}

TEST_P(PrefsBackendTest, IntsRoundTripAcrossTheWholeRange) {
  using L = std::numeric_limits<std::int32_t>;
  // 16777217 is 2^24 + 1, the first positive integer a float cannot hold. If ints passed through a
  // float on the way, it would come back as 16777216.
  const std::vector<std::int32_t> values = {L::min(), L::min() + 1, -1, 0, 1, 16777217, L::max()};
  auto& s = Open();
  for (std::size_t i = 0; i < values.size(); ++i) s.SetInt("i" + std::to_string(i), values[i]);
  ASSERT_TRUE(s.Flush());
  s.SimulateKill();
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(s.GetInt("i" + std::to_string(i), 42), values[i]);
}

TEST_P(PrefsBackendTest, WrongTypeReadsGiveTheDefaultAndTypesSurviveAKill) {
  auto& s = Open();
  s.SetString("s", "text");
  s.SetInt("i", 5);
  s.SetFloat("f", 2.5f);
  s.SetInt("changes", 8);
  s.SetFloat("changes", 1.5f);  // the last write decides the type

  // The same expectations run on live data and again on reloaded data, which shows that the type
  // is stored along with the value. Reads never convert: GetFloat on the int 5 gives the default
  // 9, not 5.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(s.GetString("s", "d"), "text");
    EXPECT_EQ(s.GetInt("s", -3), -3);
    EXPECT_EQ(s.GetFloat("s", 9.f), 9.f);
    EXPECT_EQ(s.GetInt("i", -3), 5);
    EXPECT_EQ(s.GetString("i", "d"), "d");
    EXPECT_EQ(s.GetFloat("i", 9.f), 9.f);
    EXPECT_EQ(s.GetFloat("f", 9.f), 2.5f);
    EXPECT_EQ(s.GetString("f", "d"), "d");
    EXPECT_EQ(s.GetInt("f", -3), -3);
    EXPECT_EQ(s.GetFloat("changes", 9.f), 1.5f);
    EXPECT_EQ(s.GetInt("changes", -3), -3);
    EXPECT_EQ(s.GetInt("missing", -3), -3);
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_EQ(s.GetFloat("missing"), 0.f);
    EXPECT_TRUE(s.HasKey("s") && s.HasKey("i") && s.HasKey("f"));
    EXPECT_FALSE(s.HasKey("missing"));
  };
  check("in memory");
  ASSERT_TRUE(s.Flush());
  s.SimulateKill();
  check("after a kill");
}

TEST_P(PrefsBackendTest, UnicodeControlAndEmptyStringsRoundTrip) {
  // The explicit lengths in the last pair keep the embedded NUL bytes; built from the bare
  // literal, the key would stop after "nul". The empty string must work both as a key and as a
  // value.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "value of the empty key"},
      {"empty value", ""},
      {"ключ", "значение"},
      {"\xF0\x9F\x99\x82", "日本語のテキスト"},
      {"quote\"back\\slash\nline\ttab", "control \x01\x1f"},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)},
  };
  auto& s = Open();
  for (const auto& [k, v] : cases) s.SetString(k, v);

  std::vector<std::string> keys;
  for (const auto& [k, v] : cases) keys.push_back(k);
  // std::string orders by unsigned byte value, so this also fixes the order of Keys: the empty key
  // first and the non-ASCII keys after the ASCII ones.
  std::sort(keys.begin(), keys.end());

  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    for (const auto& [k, v] : cases) EXPECT_EQ(s.GetString(k, "default"), v) << k;
    EXPECT_EQ(s.Keys(), keys);
  };
  check("in memory");
  ASSERT_TRUE(s.Flush());
  s.SimulateKill();
  check("after a kill");
  EXPECT_EQ(Log::CountLevel(LogLevel::Error), 0);
}

TEST_P(PrefsBackendTest, DeleteAllThenFlushEmptiesTheDisk) {
  auto& s = Open();
  s.SetInt("a", 1);
  s.SetString("b", "two");
  ASSERT_TRUE(s.Flush());
  std::string before = Disk();

  s.DeleteAll();
  EXPECT_TRUE(s.Keys().empty());
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_TRUE(s.Dirty());
  // DeleteAll changes memory only; until the flush the disk still holds the old entries.
  EXPECT_EQ(Disk(), before);

  ASSERT_TRUE(s.Flush());
  // An emptied store is still a full document with a version and an empty entries object, not an
  // empty file.
  json doc = json::parse(Disk());
  EXPECT_EQ(doc["version"], 1);
  EXPECT_EQ(doc["entries"], json::object());
  s.SimulateKill();
  EXPECT_TRUE(s.Keys().empty());
}

TEST_P(PrefsBackendTest, InvalidUtf8IsRefusedAndLeavesTheStoreAsItWas) {
  auto& s = Open();
  s.SetString("k", "old");
  // Flushing first makes the store clean, so the Dirty check in the loop would notice a refused
  // write that still marked it.
  ASSERT_TRUE(s.Flush());

  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"stray byte in a value", [&] { s.SetString("k", "\xff"); }},
      {"truncated sequence in a key", [&] { s.SetString("\xc3", "v"); }},
      {"surrogate in a key", [&] { s.SetInt("\xed\xa0\x80", 1); }},
      {"overlong slash in a key", [&] { s.SetFloat("\xc0\xaf", 1.f); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    int errors = Log::CountLevel(LogLevel::Error);
    write();
    // Each refused write logs exactly one error and changes neither the keys nor the old value,
    // whether the bad bytes are in the key or in the value.
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), errors + 1);
    EXPECT_FALSE(s.Dirty());
    EXPECT_EQ(s.Keys(), std::vector<std::string>{"k"});
    EXPECT_EQ(s.GetString("k"), "old");
  }
  // The capture is not cleared inside the loop, so the message from the first case can still be
  // found here.
  EXPECT_TRUE(Log::Contains("[Prefs] write to \"k\" ignored: the value is not valid UTF-8"));
}

// ---- Dirty tracking ----

TEST_F(PrefsTest, OnlyRealChangesMarkTheStoreDirty) {
  // Two float cases rule out a plain == in the change check. NaN differs from itself, yet writing
  // it again must stay clean; -0 equals 0, yet replacing one with the other must count as a
  // change. The same number under another type counts as a change too.
  const std::vector<std::tuple<const char*, std::function<void(PrefsStore&)>, bool>> cases = {
      {"same int", [](PrefsStore& s) { s.SetInt("i", 1); }, false},
      {"same string", [](PrefsStore& s) { s.SetString("s", "x"); }, false},
      {"same float", [](PrefsStore& s) { s.SetFloat("f", 0.f); }, false},
      {"same NaN", [](PrefsStore& s) { s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()); }, false},
      {"delete a missing key", [](PrefsStore& s) { s.DeleteKey("zz"); }, false},
      {"negative zero", [](PrefsStore& s) { s.SetFloat("f", -0.f); }, true},
      {"same number as another type", [](PrefsStore& s) { s.SetFloat("i", 1.f); }, true},
      {"other int", [](PrefsStore& s) { s.SetInt("i", 2); }, true},
      {"other string", [](PrefsStore& s) { s.SetString("s", "y"); }, true},
      {"new key", [](PrefsStore& s) { s.SetInt("n", 0); }, true},
      {"delete a key", [](PrefsStore& s) { s.DeleteKey("s"); }, true},
      {"delete all", [](PrefsStore& s) { s.DeleteAll(); }, true},
  };
  for (const auto& [name, change, dirty] : cases) {
    SCOPED_TRACE(name);
    // Each case gets its own store, flushed before the change, so the dirty flag afterwards
    // reflects that one call.
    auto s = PrefsStore::InMemory();
    s.SetInt("i", 1);
    s.SetString("s", "x");
    s.SetFloat("f", 0.f);
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(s.Flush());
    change(s);
    EXPECT_EQ(s.Dirty(), dirty);
  }
  // Deleting everything from a store that holds nothing is not a change.
  auto empty = PrefsStore::InMemory();
  empty.DeleteAll();
  EXPECT_FALSE(empty.Dirty());
}

// ---- File backend ----

TEST_F(PrefsTest, FileHoldsVersionedSortedEntries) {
  fs::path file = dir_ / "a" / "b" / "prefs.json";
  auto s = PrefsStore::InFile(file);
  s.SetString("zeta", "hello");
  s.SetInt("beta", 42);
  s.SetFloat("alpha", 0.1f);
  s.SetFloat("gamma", -std::numeric_limits<float>::infinity());
  ASSERT_TRUE(s.Flush());

  // The temporary file must be gone after a successful flush.
  EXPECT_FALSE(fs::exists(WithSuffix(file, ".tmp")));
  auto text = ReadBytes(file);
  ASSERT_TRUE(text);
  json doc = json::parse(*text);
  EXPECT_EQ(doc["version"], 1);
  EXPECT_EQ(doc["entries"]["zeta"], (json{{"t", "s"}, {"v", "hello"}}));
  EXPECT_EQ(doc["entries"]["beta"], (json{{"t", "i"}, {"v", 42}}));
  // JSON has no number for infinity, so it is stored as a word under the float type.
  EXPECT_EQ(doc["entries"]["gamma"], (json{{"t", "f"}, {"v", "-inf"}}));
  EXPECT_EQ(doc["entries"]["alpha"]["t"], "f");
  // A float widens to double exactly, so the stored digits must parse back to that very double.
  // Writing the short form 0.1 would fail here, because 0.1 and 0.1f are different doubles.
  EXPECT_EQ(doc["entries"]["alpha"]["v"].get<double>(), static_cast<double>(0.1f));

  // The order is checked in the raw text because the json type sorts object keys itself and would
  // hide the order in the file.
  auto at = [&](const char* key) { return text->find(std::string("\"") + key + "\""); };
  EXPECT_LT(at("alpha"), at("beta"));
  EXPECT_LT(at("beta"), at("gamma"));
  EXPECT_LT(at("gamma"), at("zeta"));
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
  fs::path file = dir_ / "absent" / "prefs.json";
  auto s = PrefsStore::InFile(file);
  EXPECT_TRUE(s.Keys().empty());
  EXPECT_FALSE(s.Dirty());
  // Flushing a clean store succeeds without doing anything, so no file is created.
  EXPECT_TRUE(s.Flush());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PrefsTest, FlushWithoutChangesWritesNothing) {
  fs::path file = dir_ / "prefs.json";
  auto s = PrefsStore::InFile(file);
  s.SetInt("a", 1);
  ASSERT_TRUE(s.Flush());
  // With the file removed, a needless write would show up as the file coming back.
  fs::remove(file);

  EXPECT_TRUE(s.Flush());
  EXPECT_FALSE(fs::exists(file));
  s.SetInt("a", 2);
  EXPECT_TRUE(s.Flush());
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(PrefsTest, FailedWriteKeepsTheOldFileReportsOnceAndStaysDirty) {
  fs::path file = dir_ / "prefs.json";
  fs::path tmp = WithSuffix(file, ".tmp");
  auto s = PrefsStore::InFile(file);
  s.SetInt("a", 1);
  ASSERT_TRUE(s.Flush());
  const auto old = ReadBytes(file);
  ASSERT_TRUE(old);

  // A directory where the temporary file goes makes the write fail before the rename.
  fs::create_directories(tmp / "blocker");
  // Opening a directory for writing fails with EISDIR, and the log line must carry the system's
  // text for that error.
  const std::string line = "[Prefs] could not write " + file.string() + ": " + ErrnoText(EISDIR);
  s.SetInt("a", 2);
  EXPECT_FALSE(s.Flush());
  // The second failed attempt must not log again, which the count of 1 below confirms. The store
  // stays dirty, so the change is still waiting for a later flush.
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(s.Dirty());
  EXPECT_EQ(s.GetInt("a"), 2);
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(Log::Count(line), 1);

  // That frame's write is lost; the old store is whole.
  s.SimulateKill();
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);

  fs::remove_all(tmp);
  // The kill went back to the flushed value 1 and dropped the pending change, so a new write is
  // needed to give the flush something to do.
  s.SetInt("a", 3);
  ASSERT_TRUE(s.Flush());
  EXPECT_FALSE(s.Dirty());
  s.SimulateKill();
  EXPECT_EQ(s.GetInt("a"), 3);

  // After a success, a new failure is reported again.
  fs::create_directories(tmp / "blocker");
  s.SetInt("a", 4);
  EXPECT_FALSE(s.Flush());
  // The total is 2 because the success in between ended the first run of failures; the same error
  // is reported once per run.
  EXPECT_EQ(Log::Count(line), 2);
}

TEST_F(PrefsTest, DataFolderUnderARegularFileFailsAndReports) {
  fs::path blocker = dir_ / "blocker";
  WriteBytes(blocker, "not a folder");
  // The path runs through a regular file, so the data folder cannot be created.
  fs::path file = blocker / "data" / "prefs.json";
  auto s = PrefsStore::InFile(file);
  // Opening such a path is not an error in itself; the problem is reported at the first flush with
  // something to write.
  EXPECT_EQ(Log::CountLevel(LogLevel::Error), 0);

  s.SetString("name", "Ada");
  EXPECT_FALSE(s.Flush());
  EXPECT_TRUE(s.Dirty());
  EXPECT_EQ(s.GetString("name"), "Ada");
  EXPECT_TRUE(Log::ContainsPart("[Prefs] could not write " + file.string() + ": "));
  EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);
  EXPECT_EQ(ReadBytes(blocker), "not a folder");
}

TEST_F(PrefsTest, LeftoverTemporaryFileIsIgnoredAndRemoved) {
  // Even the complete leftover must not be loaded. Its value is 9, while the real file holds 1 and
  // the default is -1, so the value read shows which source was used.
  const std::string cutShort = "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":";
  const std::string whole = "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":9}}}";
  struct Case {
    const char* name;
    bool realFile;  // whether a flushed store exists beside the leftover
    std::string leftover;
  };
  const std::vector<Case> cases = {
      {"beside a store, cut short", true, cutShort},
      {"beside a store, complete", true, whole},
      {"first write cut short", false, cutShort},
      {"first write complete but not renamed", false, whole},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::ClearCapture();
    // Each case uses a folder of its own, so files from an earlier case cannot affect it.
    fs::path file = dir_ / std::to_string(n++) / "prefs.json";
    fs::path tmp = WithSuffix(file, ".tmp");
    if (c.realFile) {
      auto writer = PrefsStore::InFile(file);
      writer.SetInt("a", 1);
      ASSERT_TRUE(writer.Flush());
    }
    WriteBytes(tmp, c.leftover);

    auto s = PrefsStore::InFile(file);
    EXPECT_EQ(s.GetInt("a", -1), c.realFile ? 1 : -1);
    EXPECT_FALSE(fs::exists(tmp));
    // The discard is logged below error level, and the leftover is dropped rather than kept as a
    // corrupt store.
    EXPECT_TRUE(Log::Contains("[Prefs] discarded unfinished write " + tmp.string()));
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 0);
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".corrupt")));
  }
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideWithItsBytesAndReported) {
  // The texts fail at different depths: JSON cut short, an empty file, bytes that are not text,
  // valid JSON of the wrong shape, and an int entry whose value is a string. An existing but empty
  // file counts as corrupt, unlike a missing one.
  const std::vector<std::string> texts = {
      "{\"version\":1,\"entries\":{",
      "",
      "\xff\xfe not even text",
      "[1,2,3]",
      "{\"version\":1,\"entries\":{\"a\":{\"t\":\"i\",\"v\":\"7\"}}}",
  };
  int n = 0;
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    Log::ClearCapture();
    // A separate folder per text keeps the name at plain ".corrupt"; in a shared folder the later
    // ones would get numbered names.
    fs::path file = dir_ / std::to_string(n++) / "prefs.json";
    fs::path aside = WithSuffix(file, ".corrupt");
    WriteBytes(file, text);

    auto s = PrefsStore::InFile(file);
    EXPECT_TRUE(s.Keys().empty());
    EXPECT_FALSE(fs::exists(file));
    // The bytes must survive unchanged, so that the damaged data can still be recovered by hand.
    EXPECT_EQ(ReadBytes(aside), text);
    EXPECT_TRUE(Log::ContainsPart("[Prefs] store " + file.string() +
                                  " could not be read and was moved to " + aside.string() + ": "));
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);

    // The next write starts a fresh store; what was set aside stays as it was.
    s.SetInt("fresh", 1);
    ASSERT_TRUE(s.Flush());
    s.SimulateKill();
    EXPECT_EQ(s.GetInt("fresh"), 1);
    EXPECT_EQ(ReadBytes(aside), text);
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);
  }
}

TEST_F(PrefsTest, SetAsideNeverReplacesEarlierOnes) {
  fs::path file = dir_ / "prefs.json";
  // With ".corrupt" and ".corrupt.1" both taken, the third damaged store must go to ".corrupt.2"
  // and leave the other two as they are.
  WriteBytes(WithSuffix(file, ".corrupt"), "first");
  WriteBytes(WithSuffix(file, ".corrupt.1"), "second");
  WriteBytes(file, "third");

  auto s = PrefsStore::InFile(file);
  fs::path aside = WithSuffix(file, ".corrupt.2");
  EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt")), "first");
  EXPECT_EQ(ReadBytes(WithSuffix(file, ".corrupt.1")), "second");
  EXPECT_EQ(ReadBytes(aside), "third");
  EXPECT_TRUE(Log::ContainsPart("[Prefs] store " + file.string() +
                                " could not be read and was moved to " + aside.string() + ": "));
}

// ---- In-memory backend: what the loader accepts and refuses ----

TEST_F(PrefsTest, CorruptMemoryDiskIsSetAsideAndReported) {
  struct Case {
    std::string text;
    std::string reason;  // empty: the JSON itself does not parse
  };
  // The range cases sit just outside the limits: 2147483648 is one above the largest int32,
  // -2147483649 is one below the smallest, and 1e39 exceeds the largest float of about 3.4e38. In
  // the last case a valid entry comes before a bad one, and the valid one must not be kept either.
  const std::vector<Case> cases = {
      {"{\"version\":1,\"entries\":{", ""},
      {"   ", ""},
      {"{\"version\":1,\"entries\":{}} trailing", ""},
      {"[]", "the top level is not an object"},
      {R"({"entries":{}})", "no version"},
      {R"({"version":2,"entries":{}})", "unsupported version 2"},
      {R"({"version":"1","entries":{}})", "unsupported version \"1\""},
      {R"({"version":1})", "no entries object"},
      {R"({"version":1,"entries":[]})", "no entries object"},
      {R"({"version":1,"entries":{"a":5}})", "entry \"a\" is not an object"},
      {R"({"version":1,"entries":{"a":{"v":5}}})", "entry \"a\" has no type"},
      {R"({"version":1,"entries":{"a":{"t":"b","v":true}}})", "entry \"a\" has unknown type \"b\""},
      {R"({"version":1,"entries":{"a":{"t":"i","v":2147483648}}})",
       "entry \"a\" has no valid value of type \"i\""},
      {R"({"version":1,"entries":{"a":{"t":"i","v":-2147483649}}})",
       "entry \"a\" has no valid value of type \"i\""},
      {R"({"version":1,"entries":{"a":{"t":"i","v":1.5}}})",
       "entry \"a\" has no valid value of type \"i\""},
      {R"({"version":1,"entries":{"a":{"t":"f","v":1e39}}})",
       "entry \"a\" has no valid value of type \"f\""},
      {R"({"version":1,"entries":{"a":{"t":"f","v":"fast"}}})",
       "entry \"a\" has no valid value of type \"f\""},
      {R"({"version":1,"entries":{"a":{"t":"s","v":3}}})",
       "entry \"a\" has no valid value of type \"s\""},
      {R"({"version":1,"entries":{"a":{"t":"s"}}})", "entry \"a\" has no valid value of type \"s\""},
      {R"({"version":1,"entries":{"a":{"t":"i","v":1},"b":{"t":"i","v":"x"}}})",
       "entry \"b\" has no valid value of type \"i\""},
  };
  const std::string head = "[Prefs] store memory could not be read and was moved to memory.corrupt: ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Log::ClearCapture();
    auto s = PrefsStore::InMemory(c.text);
    EXPECT_TRUE(s.Keys().empty());  // nothing half-loaded
    EXPECT_EQ(s.CorruptAside(), std::vector<std::string>{c.text});
    // The memory disk is emptied as if the file had been moved away, while the rejected text stays
    // available through CorruptAside.
    EXPECT_EQ(s.MemoryDisk(), "");
    if (c.reason.empty())
      EXPECT_TRUE(Log::ContainsPart(head + "[json.exception.parse_error"));
    else
      EXPECT_TRUE(Log::Contains(head + c.reason));
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);

    s.SetInt("fresh", 1);
    ASSERT_TRUE(s.Flush());
    // The reload reads the fresh store, so it adds neither a second error nor another text set
    // aside.
    s.SimulateKill();
    EXPECT_EQ(s.GetInt("fresh"), 1);
    EXPECT_EQ(s.CorruptAside(), std::vector<std::string>{c.text});
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);
  }
}

TEST_F(PrefsTest, HandWrittenStoresInOtherValidFormsLoad) {
  struct Case {
    std::string text;
    char type;
    // A double holds every int32 exactly, as well as NaN and infinity, so one field serves both
    // types.
    double expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // These forms differ from what the store writes but must load: a whole number for a float,
  // unknown extra fields, other spacing and another field order. The two int cases at the limits
  // pair with the refused values just beyond them in the test above.
  const std::vector<Case> cases = {
      {R"({"version":1,"entries":{"k":{"t":"f","v":3}}})", 'f', 3.0},
      {R"({"version":1,"entries":{"k":{"t":"f","v":0.1}}})", 'f', 0.1},
      {R"({"version":1,"entries":{"k":{"t":"f","v":"nan"}}})", 'f', nan},
      {R"({"version":1,"entries":{"k":{"t":"f","v":"-inf"}}})", 'f', -inf},
      {R"({"version":1,"entries":{"k":{"t":"i","v":2147483647}}})", 'i', 2147483647.0},
      {R"({"version":1,"entries":{"k":{"t":"i","v":-2147483648}}})", 'i', -2147483648.0},
      {R"({"version":1,"note":"x","entries":{"k":{"t":"i","v":4,"why":"extra"}}})", 'i', 4.0},
      {"\n  {\"version\" : 1, \"entries\" : {\"k\" : {\"v\" : 5, \"t\" : \"i\"}}}\n", 'i', 5.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Log::ClearCapture();
    auto s = PrefsStore::InMemory(c.text);
    EXPECT_TRUE(s.CorruptAside().empty());
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 0);
    EXPECT_EQ(s.Keys(), std::vector<std::string>{"k"});
    if (c.type == 'i') {
      EXPECT_EQ(s.GetInt("k", 42), static_cast<std::int32_t>(c.expected));
    } else if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(s.GetFloat("k")));
    } else {
      // The expected value is narrowed to float first, since the store keeps floats: 0.1 in the
      // text must come back as 0.1f.
      EXPECT_EQ(Bits(s.GetFloat("k", 42.f)), Bits(static_cast<float>(c.expected)));
    }
  }
}

// ---- Prefs ----

TEST_F(PrefsTest, PrefsForwardsToTheCurrentStore) {
  auto s = PrefsStore::InMemory();
  // Prefs keeps a pointer to this local store, so the calls below can be checked on either side.
  Prefs::SetStore(&s);
  EXPECT_EQ(Prefs::Store(), &s);

  Prefs::SetString("name", "Ada");
  Prefs::SetInt("level", 3);
  Prefs::SetFloat("volume", 0.75f);
  EXPECT_EQ(s.GetString("name"), "Ada");
  EXPECT_EQ(s.GetInt("level"), 3);
  EXPECT_EQ(s.GetFloat("volume"), 0.75f);
  EXPECT_EQ(Prefs::GetString("name", "d"), "Ada");
  EXPECT_EQ(Prefs::GetInt("level", -1), 3);
  EXPECT_EQ(Prefs::GetFloat("volume", -1.f), 0.75f);
  EXPECT_EQ(Prefs::GetInt("name", -1), -1);
  EXPECT_TRUE(Prefs::HasKey("level"));

  Prefs::DeleteKey("level");
  EXPECT_FALSE(s.HasKey("level"));
  EXPECT_TRUE(s.Dirty());
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(s.Dirty());
  s.SimulateKill();
  // The kill reloads the same store object, so Prefs stays attached and reads the reloaded data.
  EXPECT_EQ(Prefs::GetString("name"), "Ada");

  Prefs::DeleteAll();
  EXPECT_TRUE(s.Keys().empty());
  EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 0);
}

TEST_F(PrefsTest, WithoutAStoreReadsGiveDefaultsAndEachWriteWarns) {
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"SetString", [] { Prefs::SetString("k", "v"); }},
      {"SetInt", [] { Prefs::SetInt("k", 1); }},
      {"SetFloat", [] { Prefs::SetFloat("k", 1.f); }},
      {"DeleteKey", [] { Prefs::DeleteKey("k"); }},
      {"DeleteAll", [] { Prefs::DeleteAll(); }},
      {"Save", [] { EXPECT_FALSE(Prefs::Save()); }},
  };
  // SetUp has detached the store; the cases below depend on that.
  ASSERT_EQ(Prefs::Store(), nullptr);
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    int before = Log::Count("[Prefs] no store");
    // Each call runs twice to show that the warning repeats every time, unlike a failed flush,
    // which is reported once. Save also returns false.
    write();
    write();
    EXPECT_EQ(Log::Count("[Prefs] no store"), before + 2);
  }
  // Reads without a store are silent: they return the default and must leave the warning count
  // unchanged.
  int before = Log::CountLevel(LogLevel::Warning);
  EXPECT_EQ(Prefs::GetString("k", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("k", -4), -4);
  EXPECT_EQ(Prefs::GetFloat("k", 2.5f), 2.5f);
  EXPECT_FALSE(Prefs::HasKey("k"));
  EXPECT_EQ(Log::CountLevel(LogLevel::Warning), before);
}

TEST_F(PrefsTest, ADestroyedStoreDetachesOnlyItself) {
  auto kept = PrefsStore::InMemory();
  {
    auto gone = PrefsStore::InMemory();
    Prefs::SetStore(&gone);
  }
  // The attached store has gone out of scope and must have cleared the global pointer, or the read
  // below would go through a dangling one.
  EXPECT_EQ(Prefs::Store(), nullptr);
  EXPECT_EQ(Prefs::GetInt("a", 5), 5);

  Prefs::SetStore(&kept);
  {
    // This store was never attached, so its end must leave the pointer to the kept store alone.
    auto other = PrefsStore::InMemory();
  }
  EXPECT_EQ(Prefs::Store(), &kept);
}

}  // namespace
}  // namespace engine
