#pragma once
// ContentMigrationCleaner: once per installation, before the asset-pack road starts, clears the
// downloaded-content cache that older versions of the game left; "MigratedToPAD" remembers it ran.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ContentMigrationCleaner : public engine::Script {
 public:
  static constexpr const char* MigrationKey = "MigratedToPAD";

  void CheckMigration();

  static void Bind(engine::ClassBinder<ContentMigrationCleaner>& b) {
    b.Method("CheckMigration", &ContentMigrationCleaner::CheckMigration);
  }
};

}  // namespace game
