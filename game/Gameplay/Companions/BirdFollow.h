#pragma once
// BirdFollow: a flying follower without a navigation mesh. 12.5 s after its start it is placed
// behind and above its character, pushed off nearby walls; from then on, after each frame's
// updates, it glides towards that point (kept off a wall in between) and turns with the character.
// Its vanish and appear effects wait 12.5 s first unless a cutscene plays.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class BirdFollow : public engine::Script {
 public:
  engine::Ref<engine::Transform> player;
  bool isBirdFollow = false;
  float height = 0.f;
  float distance = 0.f;
  float pSpeed = 0.5f;
  float rSpeed = 0.5f;
  engine::Ref<engine::GameObject> orginalBirdMesh;
  engine::Ref<engine::GameObject> destroyBlastParticle;
  engine::Ref<engine::GameObject> destroyGhostShadow;
  int WallLayer = 0;
  float distanceFromWall = 0.5f;

  static constexpr float kPlacementDelay = 12.5f;
  static constexpr float kWallSearchRadius = 0.5f;

  void Start() override;
  void LateUpdate() override;
  void SetInitialBirdPosition();
  void BirdDestroyEffect();
  void BirdEnableEffect();

  // The point the bird glides towards this frame.
  engine::Vector3 WantedPosition() const;

  static void Bind(engine::ClassBinder<BirdFollow>& b);

 private:
  engine::Routine DestroyEffect();
  engine::Routine EnableEffect();
};

}  // namespace game
