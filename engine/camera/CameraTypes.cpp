/*
 * Registers the camera components and the name tables of their enums, so that data can refer to
 * both by text. The strings are the link to that data and stand apart from the C++ names: a class
 * can be renamed while its string stays, but a changed string no longer matches data that uses the
 * old one.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraOffset.h"
#include "engine/camera/WaypointPath.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes() {
  // These numbers repeat the enumerators' values by hand, so a change to BlendStyle has to be made
  // here too.
  EnumNames::Register<BlendStyle>({{"Cut", 0}, {"EaseInOut", 1}, {"EaseIn", 2}, {"EaseOut", 3}, {"HardIn", 4}, {"HardOut", 5}, {"Linear", 6}});
  EnumNames::Register<FollowBinding>({{"LockToTargetWithWorldUp", 0}, {"WorldSpace", 1}});
  EnumNames::Register<PositionUnits>({{"PathUnits", 0}, {"Distance", 1}, {"Normalized", 2}});
  TypeRegistry::Register<Camera>("Camera");
  TypeRegistry::Register<CameraBrain>("CameraBrain");
  TypeRegistry::Register<VirtualCamera>("VirtualCamera");
  TypeRegistry::Register<FollowOffsetBody>("FollowOffsetBody");
  TypeRegistry::Register<CameraNoise>("CameraNoise");
  TypeRegistry::Register<VirtualCameraOffset>("VirtualCameraOffset");
  TypeRegistry::Register<DollyPath>("DollyPath");
  TypeRegistry::Register<DollyCart>("DollyCart");
  TypeRegistry::Register<WaypointPath>("WaypointPath");
}

}  // namespace engine
