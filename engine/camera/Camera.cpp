/*
 * Keeps the camera in the CameraSystem's list while it is switched on; main() searches that list.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraSystem.h"

namespace engine {

Camera* Camera::main() { return CameraSystem::Get().mainCamera(); }

void Camera::EngineEnabled() { CameraSystem::Get().Add(this); }
void Camera::EngineDisabled() { CameraSystem::Get().Remove(this); }

}  // namespace engine
