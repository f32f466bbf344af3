#pragma once
// ToggleManager: binds buttons that flip an object's own active flag; ObjectVisibilityConfig is a
// data asset listing objects (nothing reads it).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"

namespace game {

class ToggleManager : public engine::Script {
 public:
  struct TogglePair {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> target;

    static void Bind(engine::ClassBinder<TogglePair>& b) {
      b.Field("button", &TogglePair::button).Field("target", &TogglePair::target);
    }
  };

  std::vector<TogglePair> togglePairs;

  void Start() override;
  void ToggleObject(engine::GameObject* target);

  static void Bind(engine::ClassBinder<ToggleManager>& b) {
    b.Field("togglePairs", &ToggleManager::togglePairs).Method("ToggleObject", &ToggleManager::ToggleObject);
  }
};

}  // namespace game
