#pragma once
// CameraEnableTrigger: a zone whose camera shows while a tagged character stands inside; the
// character's record carries the camera meanwhile, so a switch back brings it again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class CameraEnableTrigger : public engine::Script {
 public:
  std::string _tagName = "Player";
  engine::Ref<engine::GameObject> _camera;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  engine::Routine DisablePushingObject(engine::GameObject* obj);

  static void Bind(engine::ClassBinder<CameraEnableTrigger>& b);
};

}  // namespace game
