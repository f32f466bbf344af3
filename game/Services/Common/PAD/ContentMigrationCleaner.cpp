/*
 * Wipes the downloaded-content cache and its folders on the first run, then leaves a stored flag
 * that turns later calls into a quick return.
 */
#include "game/Services/Common/PAD/ContentMigrationCleaner.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/device/RemoteContent.h"

namespace game {

using engine::Log;

void ContentMigrationCleaner::CheckMigration() {
  if (engine::Prefs::HasKey(MigrationKey)) {
    Log::Info("[Migration] Already cleaned. Skipping.");
    return;
  }
  Log::Info("[Migration] Cleaning the content cache of older versions...");
  engine::RemoteContent::ClearCache();
  for (const std::string& path : engine::RemoteContent::cacheFolders()) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    std::filesystem::remove_all(path, ec);
    if (ec) Log::Warning("[Migration] Failed to delete " + path + ": " + ec.message());
    else Log::Info("[Migration] Deleted: " + path);
  }
  // Written after the deletions, so a run cut short starts over next time. A folder that could not
  // be deleted does not hold the flag back.
  engine::Prefs::SetInt(MigrationKey, 1);
  engine::Prefs::Save();
}

}  // namespace game
