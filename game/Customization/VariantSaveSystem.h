#pragma once
// The unlock flags of the customization store. Per character and category one string under
// "CC_<character>_<category>_Unlocks": the variants' flags in index order joined by ",", "1"
// unlocked, anything else locked. An absent key means only variant 0 is unlocked; a list shorter
// than the category leaves the rest locked, a longer one keeps its extra entries.
#include <string>
#include <vector>

namespace game {

class VariantSaveSystem {
 public:
  VariantSaveSystem() = delete;

  static std::string UnlockKey(const std::string& characterId, const std::string& categoryName);
  // Callers pass index >= 0.
  static bool IsUnlocked(const std::string& characterId, const std::string& categoryName, int index);
  // Marks one variant unlocked and flushes the store. Callers pass 0 <= index < totalCount.
  static void UnlockVariant(const std::string& characterId, const std::string& categoryName, int index,
                            int totalCount);

  // The stored list split at ",", empty entries kept ("" gives one empty entry).
  static std::vector<std::string> SplitFlags(const std::string& stored);
  static std::string JoinFlags(const std::vector<std::string>& flags);
};

}  // namespace game
