#pragma once
// MonsterAttackAction: the monster level's attack shot. The real player and monster give way to
// copies; the monster's copy charges the statue zone's statue, the roll button decides, and a
// broken statue brings the real characters back (the closing routine). It also holds the count of
// mirrors the level's levers have lit, which starts afresh whenever the level starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class StatueTrigger;

class MonsterAttackAction : public engine::Script {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kCloseSeconds = 1.f;

  engine::Ref<engine::GameObject> dummyPlayer;
  engine::Ref<engine::GameObject> dummyEnemy;
  engine::Ref<engine::GameObject> originalPlayer;
  engine::Ref<engine::GameObject> originalEnemy;
  std::vector<engine::Ref<StatueTrigger>> statueTriggers;
  engine::Ref<StatueTrigger> currentTrigger;
  static int lightEnableIndexCount;

  void OnEnable() override;
  void OnCameraAction();
  void CameraActionDisable();
  // The first statue zone the player stands in, or none.
  StatueTrigger* ActiveTrigger() const;

  static void Bind(engine::ClassBinder<MonsterAttackAction>& b);

 private:
  void AssignPlayerData();
  void ConfigureCurrentTrigger();
  void DisableStatueProperties();
  void EnableOriginalEntities();
  engine::Routine OnCameraActionDisable();
};

}  // namespace game
