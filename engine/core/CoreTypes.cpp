/*
 * Fills the shared registries at start-up with the GameObject binding, the checks for scene and
 * tag names, and the reset functions. Nothing is checked or reset here: the lambdas are stored and
 * run later by their registries.
 */
#include "engine/core/CoreTypes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

namespace {
struct GameObjectBinding {
  static void Bind(ClassBinder<GameObject>& b) {
    b.Method("SetActive", &GameObject::SetActive);
  }
};
}  // namespace

void RegisterCoreTypes() {
  TypeInfo& go = TypeRegistry::Register<GameObject>("GameObject");
  // An entry that already has methods is left alone, so SetActive is not bound twice.
  if (go.methods.empty()) {
    ClassBinder<GameObject> b(go);
    GameObjectBinding::Bind(b);
  }
  // A checker returns an empty string for a good name and the complaint otherwise; "Cave" is good
  // when scenes/Cave.json exists.
  ContentNames::Set(ContentName::Scene, [](const NameUse& use) -> std::string {
    if (Content::Exists("scenes/" + use.value + ".json")) return {};
    return "no scene '" + use.value + "' (scenes/" + use.value + ".json)";
  });
  ContentNames::Set(ContentName::Tag, [](const NameUse& use) -> std::string {
    // Read at check time, so tags reloaded later count.
    const auto& tags = ProjectSettings::tags();
    if (std::find(tags.begin(), tags.end(), use.value) != tags.end()) return {};
    return "unknown tag '" + use.value + "' (not in project.json)";
  });
  Statics::Register("Random", [] { Random::ResetState(); });
  Statics::Register("Routine waits", [] { routine_detail::ClearTickets(); });
  Statics::Register("ProjectSettings", [] { ProjectSettings::Reload(); });
}

}  // namespace engine
