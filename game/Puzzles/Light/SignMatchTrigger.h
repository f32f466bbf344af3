#pragma once
// SignMatchTrigger: the sign ring puzzle. Stepping on it shows the ring control pad in ring mode;
// every frame the rings' sensors are checked from the last ring to the first. Once all are on
// their targets the rings fall flat (a routine of the hub, on real time) and either the two handle
// rods come alive for the sprite stage or the scene-bound completion runs. It is entered once.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Gameplay/UI/SignPuzzleMeshProperties.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class SignMatchUIPanel;

class SignMatchTrigger : public PuzzleTriggerHandler {
 public:
  engine::Ref<engine::GameObject> _virtualCamera;
  std::vector<SignPuzzleMeshProperties> _circle;
  engine::Ref<engine::MeshRenderer> _baseMesh;
  bool x = false, y = false, z = false;
  engine::Ref<engine::Material> _CompletionCircleMaterial;
  engine::Ref<engine::Material> _orgCircleMaterial;
  engine::Ref<engine::GameObject> doorLeft, doorRight, levelCompletionDoorCamera, levelCompletionTrigger,
      PuzzleObjectAfterCompletion;
  engine::Ref<engine::GameObject> spritesPuzzle, spritePuzzleTrriggers;
  engine::Ref<engine::GameObject> handleRodLeft, handleRodRight;
  std::vector<engine::Ref<engine::GameObject>> handleIndicators;
  engine::Ref<engine::GameObject> Indicators;
  bool _isAllAlign = false;
  engine::Ref<engine::ParticleSystem> puzzleCompletorEffect;
  bool _isPuzzleComplete = false;
  bool CanUseHandleControl = true;
  engine::SceneEvent<> OnCompletionEvent;
  engine::Ref<engine::Transform> playerTargetPosition;
  float ikPositionWeight = 1.f, ikRotationWeight = 1.f, ikBendGoalWeight = 1.f;
  engine::Ref<engine::Transform> rightHandIKTarget, rightElbowIKTarget, leftHandIKTarget, leftElbowIKTarget;
  engine::Ref<engine::GameObject> currentPlayer;
  float MoveObjectSpeed = 1.f;
  engine::Ref<engine::GameObject> _vcamMoveObject;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void Update() override;
  void CheckRotation();
  engine::Routine DoActionOnPuzzleComplete();
  void TaskAfterCompletion(engine::Transform* obj);

  // The rings fall flat one after the other (real-time waits): after `first`, `perRing` each, then
  // `last`; the camera and marker go, the handle markers come. Shared with the statue rings.
  static engine::Routine FallRings(std::vector<SignPuzzleMeshProperties> rings, engine::Ref<engine::MeshRenderer> base,
                                   engine::Ref<engine::Material> done, float first, float perRing, float last);
  // The pad shown in ring mode with these rings; its sweep runs on `host`.
  static SignMatchUIPanel* BindPad(engine::Script& host, const std::vector<SignPuzzleMeshProperties>& rings, bool x,
                                   bool y, bool z);

  static void Bind(engine::ClassBinder<SignMatchTrigger>& b);

 private:
  engine::Routine Open();
  static engine::Routine Fall(engine::Ref<SignMatchTrigger> puzzle);
  engine::Routine WalkTo(engine::Ref<engine::GameObject> player);
  engine::Routine MoveObject(engine::Ref<engine::Transform> obj);
};

}  // namespace game
