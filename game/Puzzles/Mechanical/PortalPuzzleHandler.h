#pragma once
// PortalPuzzleHandler: the ring of portal doors and the order of ids to walk through. A correct
// door sends the player out of another door not yet entered correctly; a wrong one turns every
// door red and starts the order over; the last one leads along the final exit path. The first
// character to enter a door is the one the doors move from then on.
#include <vector>

#include "engine/camera/WaypointPath.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class PortalDoorTrigger;

class PortalPuzzleHandler : public engine::Script {
 public:
  std::vector<int> correctSequence;
  std::vector<engine::Ref<PortalDoorTrigger>> doorTriggers;
  engine::Ref<engine::Transform> finalExitTransform;
  engine::Ref<engine::WaypointPath> finalExitPath;
  engine::Ref<engine::GameObject> VirtualCamera;
  std::vector<engine::Ref<engine::BoxCollider>> AllColliders;
  int currentIndex = 0;
  bool puzzleComplete = false;
  engine::Ref<engine::GameObject> player;

  engine::Transform* GetFinalExit() const { return finalExitTransform.Get(); }
  engine::WaypointPath* GetFinalExitPath() const { return finalExitPath.Get(); }
  engine::GameObject* GetPlayer() const { return player.Get(); }

  void HandleDoorEntry(int enteredID, PortalDoorTrigger* door, engine::GameObject* playerObject);
  // A door other than `excludeID` not yet entered correctly, at random; none when there is none.
  PortalDoorTrigger* GetRandomIncorrectDoor(int excludeID);
  void ResetPuzzle();
  void DisableAllColliders();
  void EnableAllColliders();

  static void Bind(engine::ClassBinder<PortalPuzzleHandler>& b);

 private:
  void SetColliders(bool on);
};

}  // namespace game
