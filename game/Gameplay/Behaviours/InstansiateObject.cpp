/*
 * Spawns the trail copies together, waits once, then clears them away. OnEnable starts the
 * routine, which ends in Disableobject; that and OnDisable share DestroySpawned, with
 * instantiatedObjects as the record of what is still to be destroyed.
 */
#include "game/Gameplay/Behaviours/InstansiateObject.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFile.h"
#include "game/Gameplay/Companions/TargetFollower.h"

namespace game {

// The wait is built once here, so a later change to delay does not alter it.
void InstansiateObject::Awake() { delayWait = engine::WaitForSeconds(delay); }

void InstansiateObject::OnEnable() {
  if (!prefab) {
    engine::Log::Error("Prefab not assigned in the Inspector.");
    return;
  }
  StartCoroutine(InstantiateWithDelays());
}

engine::Routine InstansiateObject::InstantiateWithDelays() {
  for (float speed : followTargetSpeeds) {
    engine::GameObject* copy = engine::Instantiate(prefab.Get(), transform()->position(), transform()->rotation());
    if (!copy) continue;
    // A copy without a TargetFollower is still recorded, so it is destroyed with the rest.
    if (TargetFollower* follower = copy->GetComponent<TargetFollower>()) {
      follower->target = transform();
      follower->lerpSpeed = speed;
    }
    instantiatedObjects.emplace_back(copy);
  }
  co_await delayWait;
  Disableobject();
}

void InstansiateObject::DestroySpawned() {
  for (const auto& o : instantiatedObjects)
    if (engine::GameObject* go = o.Get()) engine::Object::Destroy(go, destroyDelay);
  // Emptying the list lets a second call, such as one from OnDisable after Disableobject, find
  // nothing left to destroy.
  instantiatedObjects.clear();
}

void InstansiateObject::Disableobject() {
  DestroySpawned();
  SetEnabled(false);
}

void InstansiateObject::OnDisable() { DestroySpawned(); }

void InstansiateObject::Bind(engine::ClassBinder<InstansiateObject>& b) {
  using I = InstansiateObject;
  b.Field("prefab", &I::prefab)
      .Field("delay", &I::delay)
      .Field("followTargetSpeeds", &I::followTargetSpeeds)
      .Field("destroyDelay", &I::destroyDelay)
      .Method("InstantiateWithDelays", &I::InstantiateWithDelays)
      .Method("Disableobject", &I::Disableobject);
}

}  // namespace game
