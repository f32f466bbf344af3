#include "engine/core/CoreTypes.h"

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
  if (go.methods.empty()) {
    ClassBinder<GameObject> b(go);
    GameObjectBinding::Bind(b);
  }
  Statics::Register("Random", [] { Random::ResetState(); });
  Statics::Register("Routine waits", [] { routine_detail::ClearTickets(); });
  Statics::Register("ProjectSettings", [] { ProjectSettings::Reload(); });
}

}  // namespace engine
