/*
 * Closes the step for the trigger and collision ledgers, then turns their events into script
 * callbacks, one round for each side of a pair. Both event lists are filled before the first
 * callback runs, so what scripts do during delivery can't add to or reorder them. Contact data is
 * kept once per pair, as the first collider sees it, and is turned round for the second.
 */
#include "engine/physics/ContactReporter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/PhysicsMessages.h"

namespace engine {

namespace {

GameObject* BodyObject(Rigidbody* body) { return body ? body->gameObject() : nullptr; }

const char* TriggerName(ContactReporter::TriggerLedger::Phase p) {
  using P = ContactReporter::TriggerLedger::Phase;
  return p == P::Enter ? "OnTriggerEnter" : p == P::Stay ? "OnTriggerStay" : "OnTriggerExit";
}

const char* CollisionName(ContactReporter::CollisionLedger::Phase p) {
  using P = ContactReporter::CollisionLedger::Phase;
  return p == P::Enter ? "OnCollisionEnter" : p == P::Stay ? "OnCollisionStay" : "OnCollisionExit";
}

// Builds the message from self's point of view. With velocityA (1, 0, 0) and velocityB zero, the
// first collider is told (-1, 0, 0) and the second (1, 0, 0).
Collision Seen(Collider* self, Collider* other, Rigidbody* otherBody, const ContactReporter::Contacts& data,
               bool selfIsA) {
  Collision c;
  c.collider = Ref<Collider>(other);
  c.rigidbody = Ref<Rigidbody>(otherBody);
  c.relativeVelocity = selfIsA ? data.velocityB - data.velocityA : data.velocityA - data.velocityB;
  c.contacts.reserve(data.points.size());
  for (auto& p : data.points) {
    ContactPoint cp;
    cp.point = p.point;
    // The stored normal points towards the pair's first collider, so it is negated for the second
    // to keep pointing at the receiver.
    cp.normal = selfIsA ? p.normal : -p.normal;
    cp.separation = p.separation;
    cp.thisCollider = Ref<Collider>(self);
    cp.otherCollider = Ref<Collider>(other);
    c.contacts.push_back(std::move(cp));
  }
  return c;
}

}  // namespace

void ContactReporter::Deliver() {
  std::vector<TriggerLedger::Event> trig;
  std::vector<CollisionLedger::Event> coll;
  triggers_.End(trig);
  collisions_.End(coll);
  using TP = TriggerLedger::Phase;
  for (auto& e : trig) {
    const char* what = TriggerName(e.phase);
    for (int side = 0; side < 2; ++side) {
      // Checked before each side, because the first side's callbacks may have removed a collider.
      // The code below uses self and other without a null test and relies on this.
      if (!e.pair.Current()) break;
      Collider* self = side == 0 ? e.pair.a.Get() : e.pair.b.Get();
      Collider* other = side == 0 ? e.pair.b.Get() : e.pair.a.Get();
      physics_messages::Send(self->gameObject(), BodyObject(self->attached_), what, [&](Script* mb) {
        if (e.phase == TP::Enter) mb->OnTriggerEnter(other);
        else if (e.phase == TP::Stay) mb->OnTriggerStay(other);
        else mb->OnTriggerExit(other);
      });
    }
  }
  using CP = CollisionLedger::Phase;
  for (auto& e : coll) {
    const char* what = CollisionName(e.phase);
    for (int side = 0; side < 2; ++side) {
      if (!e.pair.Current()) break;
      Collider* self = side == 0 ? e.pair.a.Get() : e.pair.b.Get();
      Collider* other = side == 0 ? e.pair.b.Get() : e.pair.a.Get();
      // Built once per side and shared by that side's receivers, with the body the other collider
      // has at delivery time.
      Collision seen = Seen(self, other, other->attached_, e.pair.data, side == 0);
      physics_messages::Send(self->gameObject(), BodyObject(self->attached_), what, [&](Script* mb) {
        if (e.phase == CP::Enter) mb->OnCollisionEnter(seen);
        else if (e.phase == CP::Stay) mb->OnCollisionStay(seen);
        else mb->OnCollisionExit(seen);
      });
    }
  }
}

void ContactReporter::Clear() {
  triggers_.Clear();
  collisions_.Clear();
}

}  // namespace engine
