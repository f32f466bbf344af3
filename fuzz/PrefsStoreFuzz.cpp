// The prefs store file, read as the store starts. Either it loads, and what it holds is written
// back and read again unchanged, or it is moved aside with a report and the store starts empty.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/PrefsStore.h"
#include "fuzz/FuzzWorld.h"

using fuzzing::FuzzWorld;

namespace {

// Every key reads the same through all three types in both stores.
void ExpectSame(const engine::PrefsStore& a, const engine::PrefsStore& b) {
  if (a.Keys() != b.Keys()) FuzzWorld::Fail("the keys changed on the way back from the disk");
  for (const std::string& k : a.Keys()) {
    if (a.GetString(k, "\x01") != b.GetString(k, "\x01") || a.GetInt(k, -7) != b.GetInt(k, -7))
      FuzzWorld::Fail("the value of " + k + " changed on the way back from the disk");
    float fa = a.GetFloat(k, -7.f), fb = b.GetFloat(k, -7.f);
    if (!(fa == fb || (fa != fa && fb != fb))) FuzzWorld::Fail("the float " + k + " changed on the way back");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Log::SetCapture(true);
  engine::Log::ClearCapture();
  auto store = engine::PrefsStore::InMemory(text);
  if (!store.CorruptAside().empty()) {
    if (!store.Keys().empty()) FuzzWorld::Fail("a store moved aside still holds keys");
    if (store.CorruptAside().front() != text) FuzzWorld::Fail("what was moved aside is not the file");
    if (!engine::Log::ContainsPart("could not be read and was moved to")) FuzzWorld::Fail("moved aside unreported");
    return 0;
  }
  store.SetString("fuzz.marker", "written");
  if (!store.Flush()) FuzzWorld::Fail("a loaded store could not be written");
  auto again = engine::PrefsStore::InMemory(store.MemoryDisk());
  if (!again.CorruptAside().empty()) FuzzWorld::Fail("the store's own file does not read back");
  ExpectSame(store, again);
  engine::Log::ClearCapture();
  return 0;
}
