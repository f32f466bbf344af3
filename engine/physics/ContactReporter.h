#pragma once
// ContactReporter: turns the trigger overlaps and solid contacts of a physics step into
// OnTrigger* and OnCollision* messages.
//
// Guarantees: each message goes to the behaviours of the collider's object and of its body's
// object (see PhysicsMessages). Trigger events come first, then collision
// events, each in pair-key order, the lower instance id's side first. A side is skipped once an
// earlier callback took one of the pair's colliders out of the world.
// Data: one TouchLedger for trigger pairs and one for collision pairs (with the step's contacts).
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TouchLedger.h"

namespace engine {

class ContactReporter {
 public:
  struct NoData {};
  struct RawContact {
    Vector3 point;
    Vector3 normal;  // towards the pair's first collider
    float separation;
  };
  struct Contacts {
    std::vector<RawContact> points;
    Vector3 velocityA{0.f, 0.f, 0.f};  // of the first collider's body before the step
    Vector3 velocityB{0.f, 0.f, 0.f};
  };
  using TriggerLedger = TouchLedger<Collider, NoData>;
  using CollisionLedger = TouchLedger<Collider, Contacts>;

  TriggerLedger& triggers() { return triggers_; }
  const TriggerLedger& triggers() const { return triggers_; }
  CollisionLedger& collisions() { return collisions_; }
  const CollisionLedger& collisions() const { return collisions_; }

  // Ends the step of both ledgers and sends its messages.
  void Deliver();
  void Clear();

 private:
  TriggerLedger triggers_;
  CollisionLedger collisions_;
};

}  // namespace engine
