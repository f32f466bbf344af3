/*
 * Reads and writes the unlock flags of one character's category straight in Prefs, with no row of
 * buttons needed. Both the query and the unlock build the key with UnlockKey and turn the stored
 * string into a list with SplitFlags; the unlock then changes one entry, joins the list again and
 * flushes.
 */
#include "game/Customization/VariantSaveSystem.h"

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"

namespace game {

std::string VariantSaveSystem::UnlockKey(const std::string& characterId, const std::string& categoryName) {
  return "CC_" + characterId + "_" + categoryName + "_Unlocks";
}

std::vector<std::string> VariantSaveSystem::SplitFlags(const std::string& stored) {
  std::vector<std::string> flags;
  size_t from = 0;
  for (;;) {
    size_t comma = stored.find(',', from);
    // The last piece has no comma after it and runs to the end, so "1,0," gives "1", "0" and an
    // empty entry.
    flags.push_back(stored.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return flags;
    from = comma + 1;
  }
}

std::string VariantSaveSystem::JoinFlags(const std::vector<std::string>& flags) {
  std::string joined;
  for (size_t i = 0; i < flags.size(); ++i) {
    if (i) joined += ",";
    joined += flags[i];
  }
  return joined;
}

bool VariantSaveSystem::IsUnlocked(const std::string& characterId, const std::string& categoryName, int index) {
  std::string key = UnlockKey(characterId, categoryName);
  // With no key stored, the first variant still counts as unlocked.
  if (!engine::Prefs::HasKey(key)) return index == 0;
  std::vector<std::string> flags = SplitFlags(engine::Prefs::GetString(key));
  return index >= 0 && index < static_cast<int>(flags.size()) && flags[index] == "1";
}

void VariantSaveSystem::UnlockVariant(const std::string& characterId, const std::string& categoryName, int index,
                                      int totalCount) {
  std::string key = UnlockKey(characterId, categoryName);
  std::vector<std::string> flags;
  if (engine::Prefs::HasKey(key)) {
    flags = SplitFlags(engine::Prefs::GetString(key));
  } else {
    // A first unlock starts from the same default that IsUnlocked assumes, so writing the key does
    // not lock variant 0.
    for (int i = 0; i < totalCount; ++i) flags.push_back(i == 0 ? "1" : "0");
  }
  while (static_cast<int>(flags.size()) < totalCount) flags.push_back("0");
  // Checked after the padding, so a short list does not reject a valid index: "1,0" with
  // totalCount 4 and index 3 becomes "1,0,0,0", then "1,0,0,1".
  if (index < 0 || index >= static_cast<int>(flags.size())) {
    engine::Log::Warning("[VariantSaveSystem] {0}_{1} index {2} is outside its {3} variants; nothing unlocked.",
                         characterId, categoryName, index, totalCount);
    return;
  }
  flags[index] = "1";
  engine::Prefs::SetString(key, JoinFlags(flags));
  engine::Prefs::Save();
  engine::Log::Info("[VariantSaveSystem] {0}_{1} index {2} unlocked (saved only).", characterId, categoryName, index);
}

}  // namespace game
