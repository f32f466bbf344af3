#pragma once
// Switches another object on whenever this one is switched on, and frees the cursor.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/core/GameObject.h"

namespace game {

class OnEnableSceneObject : public engine::Script {
 public:
  engine::Ref<engine::GameObject> _sceneObject;

  void OnEnable() override;

  static void Bind(engine::ClassBinder<OnEnableSceneObject>& b) {
    b.Field("_sceneObject", &OnEnableSceneObject::_sceneObject);
  }
};

}  // namespace game
