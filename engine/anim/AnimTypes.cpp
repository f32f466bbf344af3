/*
 * Connects the animation components to the engine's shared registries, so that content can name
 * them, their enum values and the controllers, states and parameters they refer to. A name check
 * receives a NameUse and answers with an empty string when it finds no fault, or else with the
 * text of the fault. State and parameter names share one check, which first works out the
 * animators concerned and then looks the name up in their controllers. Controllers are obtained
 * through the current engine's AnimationSystem, so these two checks find nothing to report when no
 * engine is running.
 */
#include "engine/anim/AnimTypes.h"

#include <filesystem>

#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BodyIK.h"
#include "engine/anim/Humanoid.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/anim/TimelineDirector.h"
#include "engine/anim/RenderTexture.h"
#include "engine/anim/SignalListener.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentCheck.h"

namespace engine {

namespace {
// The controllers of the animators a name is checked against: the one(s) the owner's field
// `of` holds, else the one on the owner's own object.
std::vector<std::shared_ptr<const AnimatorController>> ControllersFor(const NameUse& use) {
  // An empty field name means that the owner itself leads to the animator; otherwise the objects
  // held by that field do.
  std::vector<const Object*> holders = use.of.empty() ? std::vector<const Object*>{use.owner}
                                                      : TypeRegistry::ObjectsIn(use.owner, use.of);
  std::vector<std::shared_ptr<const AnimatorController>> out;
  for (const Object* o : holders) {
    // A holder may be the Animator itself, another component or a GameObject; the last two lead to
    // the Animator on the same object, if there is one.
    const Animator* a = dynamic_cast<const Animator*>(o);
    if (!a) {
      const GameObject* go = dynamic_cast<const GameObject*>(o);
      if (auto* c = dynamic_cast<const Component*>(o)) go = c->gameObject();
      a = go ? go->GetComponent<Animator>() : nullptr;
    }
    // A missing controller is the controller field's own fault.
    if (!a || !Content::Exists("animators/" + a->controllerName() + ".json")) continue;
    if (auto c = Engine::Current().System<AnimationSystem>().Controller(a->controllerName())) out.push_back(c);
  }
  return out;
}

// The name must exist in every controller found, and the first one lacking it supplies the
// message. With no usable controller there is nothing to compare against, so the result is empty.
std::string AnimatorNameFault(const NameUse& use, bool state) {
  if (!Engine::TryCurrent()) return {};
  for (const auto& c : ControllersFor(use)) {
    bool found = false;
    // A state counts as found when any layer has it, since the use names no layer.
    if (state)
      for (size_t l = 0; l < c->layers().size() && !found; ++l) found = c->FindState(static_cast<int>(l), use.value) >= 0;
    else found = c->FindParameter(use.value) >= 0;
    if (!found)
      return "animator controller '" + c->name() + "' has no " + (state ? "state '" : "parameter '") + use.value + "'";
  }
  return {};
}
}  // namespace

void RegisterAnimTypes() {
  ContentNames::Set(ContentName::AnimatorController, [](const NameUse& use) -> std::string {
    if (Content::Exists("animators/" + use.value + ".json")) return {};
    return "no animator controller '" + use.value + "' (animators/" + use.value + ".json)";
  });
  ContentCheck::AddFolder("animators", [](const std::string& file) {
    // Turns the file path into the name that Load expects: animators/npc/Guard.json becomes
    // npc/Guard, with forward slashes on every platform.
    AnimatorController::Load(std::filesystem::path(file).lexically_relative("animators").replace_extension().generic_string());
  });
  ContentNames::Set(ContentName::AnimatorState, [](const NameUse& use) { return AnimatorNameFault(use, true); });
  ContentNames::Set(ContentName::AnimatorParameter, [](const NameUse& use) { return AnimatorNameFault(use, false); });
  AnimatorController::RegisterNames();
  RegisterHumanoidNames();
  // Animator binds its updateMode field by name, so these spellings are part of the content
  // format.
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
}

}  // namespace engine
