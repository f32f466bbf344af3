// The unlock flags of the customization store.
#include <gtest/gtest.h>

#include <optional>

#include "engine/device/Prefs.h"
#include "game/Customization/VariantSaveSystem.h"
#include "tests/support/SimWorld.h"

namespace customization_test {
namespace {

using game::VariantSaveSystem;
using engine::Prefs;

// The functions under test are static and work on the store alone, so the plain simulated world is
// enough, without a row or a model.
class VariantStore : public testing_support::SimWorld {};

constexpr const char* kKey = "CC_Female_Shirts_Unlocks";

// Without a key, index 0 counts as unlocked and the others do not. Once a list is stored it
// decides for index 0 as well, as "0,1" shows. An index past the end and an entry that is not a
// number both read as locked.
TEST_F(VariantStore, IsUnlockedReadsTheStoredFlags) {
  struct Case {
    std::optional<std::string> stored;
    int index;
    bool unlocked;
  } cases[] = {
      {std::nullopt, 0, true}, {std::nullopt, 1, false}, {"1,0,1", 2, true}, {"1,0,1", 1, false},
      {"1,0,1", 3, false},     {"", 0, false},           {"0,1", 0, false},  {"1,x,1", 1, false},
  };
  for (const Case& c : cases) {
    Prefs::DeleteKey(kKey);
    if (c.stored) Prefs::SetString(kKey, *c.stored);
    EXPECT_EQ(VariantSaveSystem::IsUnlocked("Female", "Shirts", c.index), c.unlocked)
        << (c.stored ? *c.stored : "(no key)") << " at " << c.index;
  }
}

// A short list is filled up with zeros to the total before the flag is set: "1" with index 3 of 5
// gives "1,0,0,1,0". With no key the list starts with a 1 for the free first variant.
TEST_F(VariantStore, UnlockVariantWritesTheFlagsAndFlushes) {
  struct Case {
    std::optional<std::string> stored;
    int index, total;
    std::string after;
  } cases[] = {
      {std::nullopt, 2, 4, "1,0,1,0"}, {"1", 3, 5, "1,0,0,1,0"}, {"", 1, 2, ",1"},
      {"1,0,0,0,1,1", 1, 3, "1,1,0,0,1,1"},  // a list longer than the category keeps its length
      {"1,1", 0, 2, "1,1"},
  };
  for (const Case& c : cases) {
    Prefs::DeleteKey(kKey);
    if (c.stored) Prefs::SetString(kKey, *c.stored);
    VariantSaveSystem::UnlockVariant("Female", "Shirts", c.index, c.total);
    EXPECT_EQ(Prefs::GetString(kKey), c.after) << (c.stored ? *c.stored : "(no key)");
    EXPECT_FALSE(prefs().Dirty()) << "flushed at once";
  }
  // The last case leaves its list unchanged and still logs the unlock.
  EXPECT_TRUE(Logged("[VariantSaveSystem] Female_Shirts index 0 unlocked (saved only)."));
}

TEST_F(VariantStore, AnUnlockSurvivesAKillInTheSameFrame) {
  VariantSaveSystem::UnlockVariant("Male", "Pants", 2, 3);
  prefs().SimulateKill();
  EXPECT_EQ(Prefs::GetString("CC_Male_Pants_Unlocks"), "1,0,1");
}

// Valid indexes for three variants are 0 to 2. Refusing 4 must write nothing, not lengthen the
// list to reach it.
TEST_F(VariantStore, AnIndexOutsideTheListIsRefusedWithAWarning) {
  VariantSaveSystem::UnlockVariant("Male", "Pants", 4, 3);
  EXPECT_EQ(Prefs::GetString("CC_Male_Pants_Unlocks"), "");
  EXPECT_TRUE(LoggedPart("index 4 is outside its 3 variants"));
}

}  // namespace
}  // namespace customization_test
