#include "game/Registration.h"

#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/Services/ServicesTypes.h"

namespace game {

void RegisterAllTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterAudioTypes();
  engine::RegisterRenderTypes();
  engine::RegisterCameraTypes();
  engine::RegisterInputTypes();
  engine::RegisterUiTypes();
  RegisterServicesTypes();
}

}  // namespace game
