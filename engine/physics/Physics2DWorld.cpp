/*
 * Finds overlapping trigger pairs among the registered 2D colliders and reports their starts and
 * ends to scripts. Each step takes a snapshot of the colliders, sweeps it along x, records the
 * touching pairs in the ledger and then delivers the ledger's events. Callbacks start only after
 * the sweep, so scripts may add or remove colliders without upsetting it.
 */
#include "engine/physics/Physics2DWorld.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsMessages.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

namespace {

struct Entry {
  Collider2D* collider;
  Rigidbody2D* body;  // counts for the trigger rule: simulated and not static
  OrientedBox2D box;
  float minX, maxX;
  int layer;
};

// Gives null for a missing, unsimulated or static body, so the pair tests treat all three alike.
Rigidbody2D* MovingBody(Rigidbody2D* rb) {
  return rb && rb->simulated() && rb->bodyType() != RigidbodyType2D::Static ? rb : nullptr;
}

}  // namespace

void Physics2DWorld::Add(Collider2D* c) {
  if (c->world_) return;
  c->world_ = this;
  // A fresh number per join tells a collider that left and came back from one that stayed.
  c->registration_ = nextRegistration_++;
  colliders_.push_back(c);
}

void Physics2DWorld::Remove(Collider2D* c) {
  if (c->world_ != this) return;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  c->world_ = nullptr;
}

void Physics2DWorld::OnPhysicsStep() {
  // With no colliders left the step still runs while the ledger holds pairs, so that they can be
  // closed.
  if (colliders_.empty() && ledger_.size() == 0) return;
  std::vector<Entry> entries;
  entries.reserve(colliders_.size());
  for (Collider2D* c : colliders_) {
    OrientedBox2D box = c->worldBox();
    entries.push_back({c, MovingBody(c->attachedRigidbody()), box, box.minX(), box.maxX(),
                       std::clamp(c->gameObject()->layer(), 0, 31)});
  }
  // Sweep along x: only boxes whose x ranges meet are tested.
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return entries[a].minX < entries[b].minX; });
  ledger_.Begin();
  for (size_t i = 0; i < order.size(); ++i) {
    const Entry& a = entries[order[i]];
    // The order is by left edge, so the first box starting past a.maxX ends the search. If a spans
    // 0 to 2 and later boxes start at 1, 2 and 3, the first two are tested.
    for (size_t j = i + 1; j < order.size() && entries[order[j]].minX <= a.maxX; ++j) {
      const Entry& b = entries[order[j]];
      if (!a.collider->isTrigger() && !b.collider->isTrigger()) continue;
      if (!a.body && !b.body) continue;
      // The line above ruled out two nulls, so equality here means a real shared body.
      if (a.body == b.body) continue;
      if (!ProjectSettings::LayersCollide(a.layer, b.layer)) continue;
      if (a.box.Overlaps(b.box)) ledger_.Touch(a.collider, b.collider);
    }
  }
  std::vector<TouchLedger<Collider2D, NoData>::Event> events;
  ledger_.End(events);
  using Phase = TouchLedger<Collider2D, NoData>::Phase;
  for (auto& e : events) {
    if (e.phase == Phase::Stay) continue;
    const char* what = e.phase == Phase::Enter ? "OnTriggerEnter2D" : "OnTriggerExit2D";
    for (int side = 0; side < 2; ++side) {
      if (!e.pair.Current()) break;
      Collider2D* self = side == 0 ? e.pair.a.Get() : e.pair.b.Get();
      Collider2D* other = side == 0 ? e.pair.b.Get() : e.pair.a.Get();
      // Looked up afresh and without the MovingBody filter, so a static body's object also gets
      // the message.
      Rigidbody2D* body = self->attachedRigidbody();
      physics_messages::Send(self->gameObject(), body ? body->gameObject() : nullptr, what, [&](Script* mb) {
        if (e.phase == Phase::Enter) mb->OnTriggerEnter2D(other);
        else mb->OnTriggerExit2D(other);
      });
    }
  }
}

}  // namespace engine
