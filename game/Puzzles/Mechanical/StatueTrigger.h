#pragma once
// StatueTrigger: a statue zone of the monster level. While the player stands in it the monster
// stops patrolling and asks for the attack shot; the shot reads the zone's camera, the statue
// that breaks and where the player's copy stands and rolls to.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class EnemyAI;

class StatueTrigger : public PuzzleComponent {
 public:
  struct StatueProperties {
    engine::Ref<engine::GameObject> statueMainCollider;
    static void Bind(engine::ClassBinder<StatueProperties>& b);
  };
  struct CameraActionProperties {
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> enemyTransform;
    static void Bind(engine::ClassBinder<CameraActionProperties>& b);
  };

  bool isActive = false;
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<EnemyAI> enemyAI;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::Transform> playerRollingTransform;
  StatueProperties statueProperties;
  CameraActionProperties cameraActionProperties;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;

  static void Bind(engine::ClassBinder<StatueTrigger>& b);

 private:
  void SetInZone(bool in);
};

}  // namespace game
