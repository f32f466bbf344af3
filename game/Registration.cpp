#include "game/Registration.h"

#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/render/RenderTypes.h"

namespace game {

void RegisterAllTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterAudioTypes();
  engine::RegisterRenderTypes();
  engine::RegisterCameraTypes();
}

}  // namespace game
