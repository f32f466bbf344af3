#pragma once
// Physics2DWorld: the 2D trigger volumes (a UI plane's cards and their chooser).
//
// Guarantees: after each physics step, a pair of 2D colliders that overlap, where one is a trigger,
// one side has a simulated non-static Rigidbody2D, they do not share a body and their layers
// collide, gets OnTriggerEnter2D when it starts and OnTriggerExit2D when it ends, on both objects
// and their bodies' objects (see PhysicsMessages), in pair-key order. Switching a collider off,
// deactivating or destroying it sends no exit; switching it on while overlapping sends enter at
// the next step. Shapes are read from the transforms at each step, so moves by code need no sync.
// Data: the registered 2D colliders and a TouchLedger of the overlapping pairs.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TouchLedger.h"

namespace engine {

class Physics2DWorld : public EngineSystem {
 public:
  int Order() const override { return 1; }  // after the 3D world
  void OnPhysicsStep() override;

  void Add(Collider2D* c);
  void Remove(Collider2D* c);

 private:
  struct NoData {};
  std::vector<Collider2D*> colliders_;
  TouchLedger<Collider2D, NoData> ledger_;
  unsigned nextRegistration_ = 1;
};

}  // namespace engine
