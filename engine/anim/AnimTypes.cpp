#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BodyIK.h"
#include "engine/anim/Humanoid.h"
#include "engine/anim/MotionClip.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/anim/TimelineDirector.h"
#include "engine/anim/RenderTexture.h"
#include "engine/anim/SignalListener.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
  AnimatorController::RegisterNames();
  RegisterHumanoidNames();
  EnumNames::Register<AnimatorUpdateMode>({{"Normal", 0}, {"UnscaledTime", 1}});
  EnumNames::Register<DirectorWrapMode>({{"Hold", 0}, {"Loop", 1}, {"None", 2}});
  EnumNames::Register<DirectorUpdateMode>({{"GameTime", 0}, {"UnscaledGameTime", 1}, {"Manual", 2}});
  EnumNames::Register<PlayState>({{"Stopped", 0}, {"Paused", 1}, {"Playing", 2}});
  EnumNames::Register<VideoRenderMode>(
      {{"CameraFarPlane", 0}, {"CameraNearPlane", 1}, {"RenderTexture", 2}, {"MaterialOverride", 3}, {"APIOnly", 4}});

  TypeRegistry::Register<Animator>("Animator");
  TypeRegistry::Register<TimelineDirector>("TimelineDirector");
  TypeRegistry::Register<SignalListener>("SignalListener");
  TypeRegistry::Register<VideoPlayer>("VideoPlayer");
  TypeRegistry::Register<RenderTexture>("RenderTexture");
  TypeRegistry::Register<BodyIK>("BodyIK");
  TypeRegistry::Register<TwoBoneIK>("TwoBoneIK");
  TypeRegistry::Register<MotionClip>("MotionClip");
}

}  // namespace engine
