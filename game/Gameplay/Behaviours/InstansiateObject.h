#pragma once
// InstansiateObject: a short-lived trail. Each switch-on spawns one copy of the template per
// follow speed at this object, each gliding after it at that speed when it carries a
// TargetFollower; `delay` seconds later the copies are destroyed (after destroyDelay) and the
// component switches itself off. Switched off any other way, it destroys its copies the same way.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class InstansiateObject : public engine::Script {
 public:
  engine::Ref<engine::GameObject> prefab;
  float delay = 1.f;
  std::vector<float> followTargetSpeeds{1.f, 2.f, 3.f};
  float destroyDelay = 0.5f;
  std::vector<engine::Ref<engine::GameObject>> instantiatedObjects;
  engine::Wait delayWait;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine InstantiateWithDelays();
  void Disableobject();

  static void Bind(engine::ClassBinder<InstansiateObject>& b);

 private:
  void DestroySpawned();
};

}  // namespace game
