/*
 * Registers the two components by name, along with a reset callback for the static state of each
 * downloader.
 */
#include "game/Services/Common/PAD/PadTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Services/Common/PAD/ContentMigrationCleaner.h"
#include "game/Services/Common/PAD/PackDownloadHandler.h"
#include "game/Services/Common/PAD/PackDownloadManager.h"

namespace game {

void RegisterPadTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<PackDownloadManager>("PackDownloadManager");
  TypeRegistry::Register<ContentMigrationCleaner>("ContentMigrationCleaner");
  engine::Statics::Register("PackDownloadManager", [] { PackDownloadManager::Instance.Reset(); });
  // The handler has a deleted constructor and is no component, so it needs no type registration,
  // only this reset of its static members.
  engine::Statics::Register("PackDownloadHandler", [] { PackDownloadHandler::Reset(); });
}

}  // namespace game
