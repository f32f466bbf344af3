// The saved record: any text under the prefs key "data" as JsonHandler finds it at start. The
// record loads (merged over the device's defaults and saved again, readable), or a blank record
// gives a new one, or an unreadable one is reported and kept exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonRecord.h"
#include "fuzz/FuzzWorld.h"
#include "game/Gameplay/Common/JsonHandler.h"

using fuzzing::FuzzWorld;
using game::JsonHandler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  FuzzWorld world(true);
  engine::Prefs::SetString(JsonHandler::kPrefsKey, text);  // refused (and reported) unless UTF-8
  const bool stored = engine::Prefs::HasKey(JsonHandler::kPrefsKey);
  auto* record = engine::GameObject::Create("Record")->AddComponent<JsonHandler>();
  world.Step();

  const std::string after = engine::Prefs::GetString(JsonHandler::kPrefsKey);
  if (stored && engine::Log::ContainsPart("[JsonHandler] The saved record could not be read")) {
    if (after != text) FuzzWorld::Fail("an unreadable record was written over");
    return 0;
  }
  if (!engine::Prefs::HasKey(JsonHandler::kPrefsKey)) FuzzWorld::Fail("no record saved after the start");
  if (after != engine::ToJson(record->_gameData)) FuzzWorld::Fail("the saved record is not the one in play");
  try {
    if (!engine::FromJson<game::GameData>(after)) FuzzWorld::Fail("the saved record reads as none");
  } catch (const engine::JsonError& e) {
    FuzzWorld::Fail(std::string("the game's own record does not read back: ") + e.what());
  }
  return 0;
}
