#include "game/Registration.h"

#include "engine/core/CoreTypes.h"
#include "engine/render/RenderTypes.h"

namespace game {

void RegisterAllTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterRenderTypes();
}

}  // namespace game
