#pragma once
// StatuePuzzleTrigger: the statue ring puzzle. Like the sign rings it shows the ring control pad in
// ring mode, but its rings are checked from the first, an aligned ring is locked, and the player
// may leave the pad with the action button and come back. Solved, the rings fall flat (a routine
// of the hub, on real time) and the controls come back.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"
#include "game/Gameplay/UI/SignPuzzleMeshProperties.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class StatuePuzzleTrigger : public PuzzleTriggerHandler {
 public:
  engine::Ref<engine::GameObject> _virtualCamera;
  std::vector<SignPuzzleMeshProperties> _circle;
  bool x = false, y = false, z = false;
  engine::Ref<engine::Material> _CompletionCircleMaterial;
  engine::Ref<engine::Material> _orgCircleMaterial;
  bool _isAllAlign = false;
  bool _isPuzzleComplete = false;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void Update() override;
  void CheckRotation();

  static void Bind(engine::ClassBinder<StatuePuzzleTrigger>& b);

 private:
  engine::Routine Open();
  engine::Routine Leave();
  static engine::Routine Fall(engine::Ref<StatuePuzzleTrigger> puzzle);
};

}  // namespace game
