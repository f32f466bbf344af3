#include "game/Registration.h"

#include "engine/core/CoreTypes.h"

namespace game {

void RegisterAllTypes() {
  engine::RegisterCoreTypes();
}

}  // namespace game
