#pragma once
// StatueDestructionTrigger: on a statue's main collider. The player's copy rolling in (layer 26)
// breaks the statue: normal time, the monster copy's death, the pieces thrown, fire 3 s later,
// the closing shot 2 s after that and the statue's obstacles 1 s after that.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class MonsterAttackAction;

class StatueDestructionTrigger : public engine::Script {
 public:
  static constexpr int kRollerLayer = 26;
  static constexpr float kPushForce = 150.f;

  engine::Ref<MonsterAttackAction> actionHandler;
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::GameObject> firParticles;
  std::vector<engine::Ref<engine::GameObject>> statueHideData;
  std::vector<engine::Ref<engine::Rigidbody>> statueRigidbody;
  engine::Ref<engine::GameObject> jumpTriggerAction;
  engine::Ref<engine::GameObject> IndicatorObject;
  std::vector<engine::Ref<engine::GameObject>> _navMeshObstacle;
  engine::Ref<engine::BoxCollider> _boxCollider;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void FireParticleEnable();
  void CameraActionDisable();
  void EnableNavMesh();

  static void Bind(engine::ClassBinder<StatueDestructionTrigger>& b);
};

}  // namespace game
