#pragma once
// PortalDoorTrigger: one portal door. Entering closes every door, walks the player in along the
// door's path and hands the entry to the puzzle; the door then turns green or red and moves the
// remembered player out: back out of this door (wrong), out of the chosen exit door (correct), or
// along the final path (last). A correct door with no exit left to choose lets the player out of
// itself again, progress kept.
#include <vector>

#include "engine/camera/WaypointPath.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class PortalPuzzleHandler;

class PortalDoorTrigger : public PuzzleTriggerHandler {
 public:
  static constexpr float kStepSeconds = 1.f;
  static constexpr float kWalkOutSeconds = 2.f;

  int doorID = 0;
  engine::Ref<engine::Transform> doorTransform;
  engine::Ref<engine::WaypointPath> enterPath;
  engine::Ref<engine::WaypointPath> exitPath;
  engine::Ref<engine::BoxCollider> doorCollider;
  engine::Ref<engine::MeshRenderer> mirrorMesh;
  engine::Ref<engine::Material> redMaterial;
  engine::Ref<engine::Material> greenMaterial;
  std::vector<engine::Ref<engine::ParticleSystem>> portalParticles;
  engine::Color greenColor{0.f, 1.f, 0.f, 1.f};
  engine::Color redColor{1.f, 0.f, 0.f, 1.f};
  engine::Ref<PortalPuzzleHandler> puzzleHandler;
  bool IsCorrectlyEntered = false;

  int DoorID() const { return doorID; }
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject*) override {}
  void HandleDoorLogic(bool isCorrect, bool isFinal, PortalDoorTrigger* teleportToDoor);
  void ResetDoor();
  void SetPortalColor(const engine::Color& colour);

  static void Bind(engine::ClassBinder<PortalDoorTrigger>& b);

 private:
  engine::Routine Enter(engine::Ref<engine::GameObject> player);
  // Out of a door: the remembered player is placed (hidden, when `hide`), walks out along `path`
  // and gets the controls back.
  engine::Routine ComeOut(engine::Ref<engine::Transform> at, engine::Ref<engine::WaypointPath> path, bool hide,
                          bool final);
};

}  // namespace game
