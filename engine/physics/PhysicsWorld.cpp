/*
 * Mirrors the scene's colliders and rigidbodies into a Bullet world, steps it, and answers ray,
 * sphere and overlap queries. Each solid collider under a body becomes a child of that body's
 * compound shape, while triggers and bodiless colliders get a Bullet object of their own. Adding
 * or removing a component mostly just marks state dirty; Sync later compares pose versions and
 * flags, then rebuilds, moves or reattaches what changed, so it runs before every step and query.
 * A step syncs, prepares velocities, simulates, writes poses back, syncs again and then gathers
 * contacts for the reporter. Bullet's broadphase supplies the candidates for queries and triggers,
 * but the exact answers come from each collider's stored world shape.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

namespace {

// What a Bullet object stands for (its user index); the user pointer is the collider or body.
enum Tag : int { kSolid = 1, kTrigger = 2, kBody = 3 };

// Solid contacts closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.01f;
// Caps cast lengths so the ray's end point stays finite: an infinite distance times a zero
// direction component would give NaN.
constexpr float kMaxCastLength = 1e5f;

// Keeps layers usable as bit positions, since shifting a 32-bit value by 32 or more, or by a
// negative amount, is undefined. Layer 40 becomes 31 and -1 becomes 0.
int SafeLayer(int layer) { return std::clamp(layer, 0, 31); }

// The user pointer is untyped, so the tag must be checked before the cast. Bodies give null here,
// and callers rely on that to tell the two cases apart.
Collider* ColliderOf(const btCollisionObject* o) {
  int tag = o->getUserIndex();
  return tag == kSolid || tag == kTrigger ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

Rigidbody* RigidbodyOf(const btCollisionObject* o) {
  return o->getUserIndex() == kBody ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}

// Triggers never reach the narrow phase: their overlaps are tested on the exact shapes.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (a->getUserIndex() == kTrigger || b->getUserIndex() == kTrigger) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool SameSize(const WorldShape& a, const WorldShape& b) {
  // The tolerance grows with the size: about 2e-6 for an extent of 1 and about 1e-4 for 100.
  // Without it, rounding in the scaled sizes would rebuild the shape again and again.
  auto near = [](float x, float y) { return std::abs(x - y) <= 1e-6f * (1.f + std::abs(x)); };
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case WorldShape::Kind::Box:
      return near(a.halfExtents.x, b.halfExtents.x) && near(a.halfExtents.y, b.halfExtents.y) &&
             near(a.halfExtents.z, b.halfExtents.z);
    case WorldShape::Kind::Sphere: return near(a.radius, b.radius);
    case WorldShape::Kind::Capsule:
      return a.axis == b.axis && near(a.radius, b.radius) && near(a.halfSegment, b.halfSegment);
  }
  return false;
}

// Part poses are worked out from world poses, so they wobble by float rounding as the body moves
// far from the origin; a tenth of a millimetre is below anything that shows.
bool SamePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-8f &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1.f - 1e-8f;
}

// The pose of a shape relative to its body's transform.
btTransform PartPose(const Transform& body, const WorldShape& ws) {
  // The conjugate is the inverse for a unit quaternion. With a body at (10, 0, 0) turned 90
  // degrees about Y, a shape centred at (10, 0, 1) gets the local offset (-1, 0, 0). The body's
  // scale is not applied here, because a Bullet transform holds just rotation and translation.
  Quaternion inv = glm::conjugate(body.rotation());
  return bullet_math::Pose(inv * (ws.center - body.position()), glm::normalize(inv * ws.rotation));
}

// Looks the child up by pointer on each call, because removing a child can reorder the rest and
// make a stored index stale. Returns -1 when the shape is not in the compound.
int ChildIndex(const btCompoundShape* compound, const btCollisionShape* shape) {
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    if (compound->getChildShape(i) == shape) return i;
  return -1;
}

}  // namespace

// Once installed on the pair cache, this callback replaces Bullet's own group and mask test, so
// ShouldPair alone decides which proxies may form a pair.
struct PhysicsWorld::PairFilter : btOverlapFilterCallback {
  explicit PairFilter(const PhysicsWorld& w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return world.ShouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                            static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
  const PhysicsWorld& world;
};

// A ray or sphere cast in progress.
struct PhysicsWorld::CastRequest : btBroadphaseRayCallback {
  PhysicsWorld* world = nullptr;
  Vector3 origin{0.f, 0.f, 0.f}, direction{0.f, 0.f, 1.f};
  float limit = 0.f;
  float radius = 0.f;
  uint32_t mask = 0;
  bool hitTriggers = true;
  // When false, the cast keeps a single nearest hit in best, bestId and found. When true, hits go
  // to buffer if one is set, otherwise to the hits vector, and those three fields stay untouched.
  bool all = false;
  std::vector<RayHit>* hits = nullptr;
  RayHit* buffer = nullptr;  // a caller's fixed array: the nearest `capacity` hits are kept
  int capacity = 0;
  int count = 0;
  RayHit best;
  // Instance id of the collider in best. It settles ties, so two surfaces at the same distance
  // give the same winner whatever order the broadphase visits them in.
  int bestId = 0;
  bool found = false;

  bool process(const btBroadphaseProxy* proxy) override {
    world->CastAt(*this, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// An overlap query in progress.
struct PhysicsWorld::OverlapRequest : btBroadphaseAabbCallback {
  PhysicsWorld* world = nullptr;
  const WorldShape* probe = nullptr;
  uint32_t mask = 0;
  bool hitTriggers = true;
  bool any = false;  // stop caring after the first
  std::vector<Collider*> found;

  bool process(const btBroadphaseProxy* proxy) override {
    // The tree walk may still call in after a false return, so this check also keeps later
    // candidates cheap once an answer exists.
    if (any && !found.empty()) return false;
    world->OverlapAt(*this, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                      config_.get())),
      filter_(std::make_unique<PairFilter>(*this)) {
  dispatcher_->setNearCallback(&NearCallback);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(bullet_math::ToBt(gravity_));
  // These hooks are global function pointers in Bullet, not per-world settings, which is why
  // CompoundChildrenMeet is static and reads no member of this world.
  gCompoundChildShapePairCallback = &PhysicsWorld::CompoundChildrenMeet;
  gCompoundCompoundChildShapePairCallback = &PhysicsWorld::CompoundChildrenMeet;
  RefreshLayerMatrix();
}

PhysicsWorld::~PhysicsWorld() {
  // Only at engine teardown: let go of the components without calling back.
  for (Rigidbody* rb : bodies_) {
    if (rb->body_) {
      world_->removeRigidBody(rb->body_);
      delete rb->body_;
    }
    // A btCompoundShape does not own its children, so deleting it leaves the colliders' shapes
    // intact for the loop below to free.
    delete rb->compound_;
    rb->body_ = nullptr;
    rb->compound_ = nullptr;
    rb->parts_.clear();
    rb->world_ = nullptr;
  }
  for (Collider* c : colliders_) {
    if (c->object_) {
      world_->removeCollisionObject(c->object_);
      delete c->object_;
    }
    delete c->shape_;
    c->object_ = nullptr;
    c->shape_ = nullptr;
    c->placed_ = false;
    c->attached_ = nullptr;
    c->world_ = nullptr;
  }
  // The pair cache does not own the filter; it must not keep a pointer to an object that is going
  // away with this one.
  world_->getPairCache()->setOverlapFilterCallback(nullptr);
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider* c) {
  if (c->world_) return;
  c->world_ = this;
  c->registration_ = nextRegistration_++;
  c->slot_ = static_cast<int>(colliders_.size());
  c->placed_ = false;
  c->attachDirty_ = true;
  c->dirty_ = true;
  c->attached_ = nullptr;
  c->transform_ = c->transform();
  colliders_.push_back(c);
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
  if (c->world_ != this) return;
  // Must come before the shape is deleted, since the Bullet object or the body's compound still
  // points at it.
  Unplace(c);
  delete c->shape_;
  c->shape_ = nullptr;
  auto slot = static_cast<size_t>(c->slot_);
  // Fills the gap with the last collider so removal needs no shifting: with slots 0, 1 and 2,
  // removing 0 moves the last one into slot 0. When c is itself the last, the next line rewrites
  // its own slot, so slot_ may become -1 only afterwards.
  colliders_[slot] = colliders_.back();
  colliders_[slot]->slot_ = c->slot_;
  colliders_.pop_back();
  c->slot_ = -1;
  c->attached_ = nullptr;
  c->world_ = nullptr;
  structureDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody* rb) {
  if (rb->world_) return;
  rb->world_ = this;
  rb->slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
  // Keeps the first body registered on a game object. A second one on the same object stays in
  // bodies_ but owns no colliders until the first is removed.
  bodyOf_.try_emplace(rb->gameObject(), rb);
  // One compound serves the body for its whole registration, starting empty. It must exist before
  // AddBodyToWorld, which hands it to the Bullet body, and it survives Rebuild.
  rb->compound_ = new btCompoundShape(true, 0);
  AddBodyToWorld(rb);
  // Colliders on this object or below it may now belong to the new body, so the next Sync looks up
  // every collider's body again.
  attachmentsDirty_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* rb) {
  if (rb->world_ != this) return;
  // Everything attached to it finds its body again at the next sync.
  for (Collider* c : colliders_)
    if (c->attached_ == rb) {
      // Needs attached_ and the compound still in place, because Unplace uses both to take the
      // shape out.
      Unplace(c);
      c->attached_ = nullptr;
      c->attachDirty_ = true;
      c->registration_ = nextRegistration_++;
    }
  // Runs after the loop because Unplace may have just queued this body; a leftover entry would
  // make the next Sync touch a body that has left.
  changedBodies_.erase(std::remove(changedBodies_.begin(), changedBodies_.end(), rb), changedBodies_.end());
  rb->partsChanged_ = false;
  RemoveBodyFromWorld(rb);
  delete rb->compound_;
  rb->compound_ = nullptr;
  rb->parts_.clear();
  auto it = bodyOf_.find(rb->gameObject());
  if (it != bodyOf_.end() && it->second == rb) {
    bodyOf_.erase(it);
    // Passes the game object on to another body registered on it, if there is one, so FindBody can
    // still resolve the colliders beneath.
    for (Rigidbody* other : bodies_)
      if (other != rb && other->gameObject() == rb->gameObject()) {
        bodyOf_[other->gameObject()] = other;
        break;
      }
  }
  auto slot = static_cast<size_t>(rb->slot_);
  bodies_[slot] = bodies_.back();
  bodies_[slot]->slot_ = rb->slot_;
  bodies_.pop_back();
  rb->slot_ = -1;
  rb->world_ = nullptr;
  attachmentsDirty_ = true;
  structureDirty_ = true;
}

// Swaps the Bullet body while keeping the compound and its parts. Velocities survive because
// removal saves them in the component and adding applies them again; a changed isKinematic_ takes
// effect here.
void PhysicsWorld::Rebuild(Rigidbody* rb) {
  if (rb->world_ != this) return;
  RemoveBodyFromWorld(rb);
  AddBodyToWorld(rb);
  structureDirty_ = true;
}

void PhysicsWorld::AddBodyToWorld(Rigidbody* rb) {
  Transform* t = rb->transform();
  btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, rb->compound_, btVector3(0.f, 0.f, 0.f));
  info.m_startWorldTransform = bullet_math::Pose(t->position(), t->rotation());
  info.m_friction = 0.6f;
  info.m_restitution = 0.f;
  info.m_linearSleepingThreshold = 0.1f;
  info.m_angularSleepingThreshold = 0.1f;
  auto* body = new btRigidBody(info);
  body->setUserPointer(rb);
  body->setUserIndex(kBody);
  // Stops the world from overwriting per-body gravity, both when the body is added and when world
  // gravity is set. Without it, bodies with useGravity_ off would fall too.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rb->body_ = body;
  // Remembers which kind of Bullet body was built. Later code tests this copy, because
  // isKinematic_ can differ from it until the body is rebuilt.
  rb->builtKinematic_ = rb->isKinematic_;
  if (rb->builtKinematic_) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Keeps a kinematic body from falling asleep, so the moves given to it carry on affecting what
    // it touches.
    body->forceActivationState(DISABLE_DEACTIVATION);
  }
  // The body is constructed with mass zero, which Bullet treats as static, and addRigidBody sorts
  // bodies by that state. The mass therefore has to be settled before the body is added.
  rb->ApplyMass();
  body->setGravity(rb->useGravity_ && !rb->builtKinematic_ ? bullet_math::ToBt(gravity_) : btVector3(0.f, 0.f, 0.f));
  rb->ApplyCollisionDetection();
  world_->addRigidBody(body);
  if (!rb->builtKinematic_) {
    // Multiplying by the factor clears the component along any axis whose factor is zero, so a
    // restored velocity cannot bring back locked motion.
    body->setLinearVelocity(bullet_math::ToBt(rb->velocity_) * body->getLinearFactor());
    body->setAngularVelocity(bullet_math::ToBt(rb->angularVelocity_) * body->getAngularFactor());
  }
  // Marks the current pose as already handed over; otherwise the next SyncBody would take it for a
  // teleport.
  rb->syncedPose_ = t->poseVersion();
  rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* rb) {
  btRigidBody* body = rb->body_;
  if (!body) return;
  // A kinematic body's velocity in Bullet comes from its moves, so the stored values are left as
  // they were.
  if (!rb->builtKinematic_) {
    rb->velocity_ = bullet_math::FromBt(body->getLinearVelocity());
    rb->angularVelocity_ = bullet_math::FromBt(body->getAngularVelocity());
  }
  world_->removeRigidBody(body);
  delete body;
  rb->body_ = nullptr;
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::SyncTransforms() { Sync(false); }

// Row a has bit b set when layers a and b collide: if layer 0 meets just layers 0 and 3, its row
// is 1 | 8 = 9. An unchanged matrix returns early, which spares every object a trip out of the
// broadphase and back.
void PhysicsWorld::RefreshLayerMatrix() {
  std::array<uint32_t, 32> m{};
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b)
      if (ProjectSettings::LayersCollide(a, b)) m[static_cast<size_t>(a)] |= 1u << b;
  if (m == layerMatrix_) return;
  layerMatrix_ = m;
  // Pairs were filtered by the old matrix: let the broadphase find them again.
  for (Rigidbody* rb : bodies_)
    if (rb->body_) {
      world_->removeRigidBody(rb->body_);
      world_->addRigidBody(rb->body_);
    }
  for (Collider* c : colliders_)
    if (c->object_) {
      world_->removeCollisionObject(c->object_);
      world_->addCollisionObject(c->object_);
    }
}

void PhysicsWorld::Sync(bool forStep) {
  bool moved = poseEpoch_.Moved();
  // A step goes on even if nothing moved, since it is the point where layer changes are picked up.
  // Queries with nothing moved and no structural change stop here, so repeated queries stay cheap.
  if (!forStep && !moved && !structureDirty_) return;
  structureDirty_ = false;
  if (forStep) RefreshLayerMatrix();
  if (attachmentsDirty_) {
    for (Collider* c : colliders_) c->attachDirty_ = true;
    attachmentsDirty_ = false;
  }
  // Bodies go before colliders, so a box refreshed for a moved part uses the body's new pose.
  for (Rigidbody* rb : bodies_) SyncBody(rb);
  for (Collider* c : colliders_) SyncCollider(c, forStep);
  if (changedBodies_.empty()) return;
  std::vector<Rigidbody*> changed;
  // Work on bodies waits until all colliders are synced: ten colliders joining one body cost one
  // mass update and one broadphase re-entry, not ten.
  changed.swap(changedBodies_);
  for (Rigidbody* rb : changed) FinishBodyParts(rb);
}

void PhysicsWorld::SyncBody(Rigidbody* rb) {
  btRigidBody* body = rb->body_;
  if (!body) return;
  Transform* t = rb->transform();
  unsigned long long v = t->poseVersion();
  if (v == rb->syncedPose_) return;
  // Moved by code: a teleport, for kinematic and dynamic bodies alike.
  btTransform pose = bullet_math::Pose(t->position(), t->rotation());
  body->setWorldTransform(pose);
  // Bullet derives kinematic velocity from the gap between the interpolation pose and the world
  // pose. Setting both makes this a jump without velocity, so nothing is struck by a teleport.
  body->setInterpolationWorldTransform(pose);
  if (!rb->builtKinematic_) body->activate(true);
  world_->updateSingleAabb(body);
  rb->syncedPose_ = v;
}

// Walks from the collider's own game object up through its parents, so the nearest registered body
// wins over one higher up. Returns null for a collider that stands alone.
Rigidbody* PhysicsWorld::FindBody(const Collider* c) const {
  if (bodyOf_.empty()) return nullptr;
  for (const GameObject* g = c->gameObject(); g; g = g->Parent()) {
    auto it = bodyOf_.find(g);
    if (it != bodyOf_.end()) return it->second;
  }
  return nullptr;
}

void PhysicsWorld::SyncCollider(Collider* c, bool forStep) {
  Transform* t = c->transform_;
  unsigned long long v = t->poseVersion();
  bool moved = v != c->syncedPose_;
  // Outside a step the cached layer is compared with itself, so a layer change alone does not
  // trigger a new placement until the next step.
  int layer = forStep ? SafeLayer(c->gameObject()->layer()) : c->layer_;
  if (!moved && !c->dirty_ && !c->attachDirty_ && c->placed_ && layer == c->layer_) return;
  if (moved) c->attachDirty_ = true;  // the move may have been a new parent
  Rigidbody* body = c->attachDirty_ ? FindBody(c) : c->attached_;
  c->attachDirty_ = false;
  c->syncedPose_ = v;
  c->dirty_ = false;
  WorldShape ws = c->Place(*t);
  bool resize = !c->shape_ || !SameSize(ws, c->shapeBuilt_);
  if (resize || !c->placed_ || body != c->attached_ || c->placedTrigger_ != c->isTrigger_ || layer != c->layer_) {
    // Unplace must see the old attachment, and it must run before BuildShape frees the old shape.
    // Only then may attached_, layer_ and the shape change.
    Unplace(c);
    // Moving to another body ends the collider's pairs silently, as leaving the world does.
    if (body != c->attached_) c->registration_ = nextRegistration_++;
    c->attached_ = body;
    c->layer_ = SafeLayer(c->gameObject()->layer());
    c->worldShape_ = ws;
    if (resize) BuildShape(c);
    Place(c);
    return;
  }
  // Refreshed even when the Bullet side needs no update, because queries and trigger tests read
  // this shape and not Bullet's.
  c->worldShape_ = ws;
  if (c->object_) {
    c->object_->setWorldTransform(bullet_math::Pose(ws.center, ws.rotation));
    world_->updateSingleAabb(c->object_);
    return;
  }
  // A part of its body: only a move relative to the body changes the compound.
  Rigidbody* rb = c->attached_;
  btTransform local = PartPose(*rb->transform(), ws);
  int index = ChildIndex(rb->compound_, c->shape_);
  if (index < 0 || SamePose(rb->compound_->getChildTransform(index), local)) return;
  rb->compound_->updateChildTransform(index, local, true);
  if (rb->body_) world_->updateSingleAabb(rb->body_);
}

void PhysicsWorld::BuildShape(Collider* c) {
  delete c->shape_;
  const WorldShape& ws = c->worldShape_;
  btCollisionShape* shape = nullptr;
  switch (ws.kind) {
    case WorldShape::Kind::Box: {
      auto* box = new btBoxShape(bullet_math::ToBt(ws.halfExtents));
      // Scales the margin down for thin boxes: a smallest half extent of 0.05 gives 0.01, while
      // from 0.2 upwards the cap of 0.04 applies. A fixed margin could exceed a thin box's own
      // half thickness.
      float smallest = std::min({ws.halfExtents.x, ws.halfExtents.y, ws.halfExtents.z});
      box->setMargin(std::min(0.04f, 0.2f * smallest));
      shape = box;
      break;
    }
    case WorldShape::Kind::Sphere: shape = new btSphereShape(ws.radius); break;
    case WorldShape::Kind::Capsule: {
      // Bullet's capsule height is the distance between the two cap centres, without the caps. A
      // half segment of 0.5 and a radius of 0.5 pass 1 here and give a capsule 2 tall.
      float h = 2.f * ws.halfSegment;
      if (ws.axis == 0) shape = new btCapsuleShapeX(ws.radius, h);
      else if (ws.axis == 2) shape = new btCapsuleShapeZ(ws.radius, h);
      else shape = new btCapsuleShape(ws.radius, h);
      break;
    }
  }
  // CompoundChildrenMeet and PartAt get from a shape back to its collider through this pointer.
  shape->setUserPointer(c);
  c->shape_ = shape;
  c->shapeBuilt_ = ws;
}

void PhysicsWorld::Place(Collider* c) {
  const WorldShape& ws = c->worldShape_;
  c->placedTrigger_ = c->isTrigger_;
  c->placed_ = true;
  // Solid parts join the body's compound so they collide as one object. A trigger under a body
  // falls through to its own object instead, since it must add neither contacts nor shape to the
  // body.
  if (!c->isTrigger_ && c->attached_) {
    Rigidbody* rb = c->attached_;
    rb->compound_->addChildShape(PartPose(*rb->transform(), ws), c->shape_);
    rb->parts_.push_back(c);
    // The flag keeps a body from being queued twice when several of its parts change in one sync.
    if (!rb->partsChanged_) {
      rb->partsChanged_ = true;
      changedBodies_.push_back(rb);
    }
    return;
  }
  auto* obj = new btCollisionObject();
  obj->setCollisionShape(c->shape_);
  obj->setWorldTransform(bullet_math::Pose(ws.center, ws.rotation));
  obj->setUserPointer(c);
  obj->setUserIndex(c->isTrigger_ ? kTrigger : kSolid);
  // Static even for a trigger that follows a body: the solver must not move it, and SyncCollider
  // sets its pose from the transform.
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj->setCollisionFlags(flags);
  c->object_ = obj;
  world_->addCollisionObject(obj);
}

void PhysicsWorld::Unplace(Collider* c) {
  if (!c->placed_) return;
  c->placed_ = false;
  // An own object and compound membership exclude each other, so a collider with an object has no
  // part to remove.
  if (c->object_) {
    world_->removeCollisionObject(c->object_);
    delete c->object_;
    c->object_ = nullptr;
    return;
  }
  Rigidbody* rb = c->attached_;
  if (!rb || !rb->compound_) return;
  rb->compound_->removeChildShape(c->shape_);
  rb->parts_.erase(std::remove(rb->parts_.begin(), rb->parts_.end(), c), rb->parts_.end());
  if (!rb->partsChanged_) {
    rb->partsChanged_ = true;
    changedBodies_.push_back(rb);
  }
}

void PhysicsWorld::FinishBodyParts(Rigidbody* rb) {
  rb->partsChanged_ = false;
  // Reached when the body left the world between being queued and being finished; the flag is
  // already cleared, so it can be queued again.
  if (!rb->body_) return;
  rb->ApplyMass();
  rb->ApplyCollisionDetection();
  // The broadphase filtered the body's pairs by its old parts: enter it again.
  world_->removeRigidBody(rb->body_);
  world_->addRigidBody(rb->body_);
  // A sleeping body may have lost the part it was resting on, so it is woken to react.
  if (!rb->builtKinematic_) rb->body_->activate(true);
}

// ---------------------------------------------------------------- pair filter

uint32_t PhysicsWorld::LayerBits(const btCollisionObject* o) const {
  if (Collider* c = ColliderOf(o)) return 1u << c->layer_;
  uint32_t bits = 0;
  if (Rigidbody* rb = RigidbodyOf(o))
    for (Collider* c : rb->parts_) bits |= 1u << c->layer_;
  return bits;
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
  Collider* ca = ColliderOf(a);
  Collider* cb = ColliderOf(b);
  Rigidbody* ra = ca ? ca->attached_ : RigidbodyOf(a);
  Rigidbody* rb = cb ? cb->attached_ : RigidbodyOf(b);
  // Two colliders without bodies cannot report or resolve anything, and parts of one body must not
  // meet each other, its own triggers included.
  if (!ra && !rb) return false;
  if (ra == rb) return false;
  bool trigger = a->getUserIndex() == kTrigger || b->getUserIndex() == kTrigger;
  // Solid pairs need at least one dynamic body, because two immovable sides have no response.
  // Trigger pairs are exempt, so a kinematic body can still set off a trigger.
  if (!trigger && !((ra && !ra->builtKinematic_) || (rb && !rb->builtKinematic_))) return false;
  uint32_t bitsA = LayerBits(a), bitsB = LayerBits(b), reach = 0;
  // Gathers every layer that any part of a may touch. This is a coarse test over the whole body;
  // single parts are sorted out later by CompoundChildrenMeet and CollectTriggers.
  for (int l = 0; l < 32; ++l)
    if (bitsA & (1u << l)) reach |= layerMatrix_[static_cast<size_t>(l)];
  return (reach & bitsB) != 0;
}

bool PhysicsWorld::CompoundChildrenMeet(const btCollisionShape* a, const btCollisionShape* b) {
  auto* ca = static_cast<const Collider*>(a->getUserPointer());
  auto* cb = static_cast<const Collider*>(b->getUserPointer());
  // A shape with no collider behind it, such as a body's compound itself, is let through so that
  // its children can be judged one by one.
  if (!ca || !cb) return true;
  return ProjectSettings::LayersCollide(ca->layer_, cb->layer_);
}

// ---------------------------------------------------------------- step

void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  world_->setGravity(bullet_math::ToBt(g));
  for (Rigidbody* rb : bodies_)
    if (rb->body_ && !rb->builtKinematic_ && rb->useGravity_) {
      rb->body_->setGravity(bullet_math::ToBt(g));
      // Bullet does not wake a body when its gravity changes, so a sleeping one would otherwise
      // hang where it is.
      rb->body_->activate(true);
    }
}

void PhysicsWorld::OnPhysicsStep() {
  // An empty world still runs while a ledger holds pairs, so they can be worked through after the
  // last component has gone.
  if (colliders_.empty() && bodies_.empty() && reporter_.triggers().size() == 0 &&
      reporter_.collisions().size() == 0)
    return;
  auto dt = static_cast<float>(Engine::Current().time().fixedDeltaTime);
  Sync(true);
  PrepareStep(dt);
  // Zero substeps makes Bullet advance by exactly dt once, with no time accumulator of its own;
  // the engine's fixed step already provides the pacing.
  world_->stepSimulation(dt, 0, dt);
  WriteBack();
  // Moved proxies meet the broadphase trees as their boxes are updated, so the pair cache already
  // holds every pair the new poses can make; stale pairs fail the exact test.
  Sync(false);
  reporter_.triggers().Begin();
  CollectTriggers();
  reporter_.collisions().Begin();
  CollectCollisions();
  reporter_.Deliver();
}

void PhysicsWorld::PrepareStep(float dt) {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_;
    if (!body) continue;
    if (rb->builtKinematic_) {
      rb->stepStartVelocity_ = Vector3(0.f, 0.f, 0.f);
      if (!rb->hasMovePosition_ && !rb->hasMoveRotation_) continue;
      // The target pose for this step: Bullet derives the body's velocity from the move.
      btTransform now = body->getWorldTransform();
      btTransform target = now;
      if (rb->hasMovePosition_) target.setOrigin(bullet_math::ToBt(rb->movePosition_));
      if (rb->hasMoveRotation_) target.setRotation(bullet_math::ToBt(rb->moveRotation_));
      // The interpolation pose is deliberately left behind, unlike in SyncBody, as the gap between
      // the two is what gives the body its velocity. Moving 0.1 in a step of 0.02 yields 5 units
      // per second.
      body->setWorldTransform(target);
      if (dt > 0.f) rb->stepStartVelocity_ = bullet_math::FromBt(target.getOrigin() - now.getOrigin()) / dt;
      continue;
    }
    if (body->isActive()) {
      // Dividing keeps the velocity's direction however strong the drag: with dt 0.02 and drag 100
      // the speed falls to a third, where multiplying by 1 - dt * drag would reverse it.
      body->setLinearVelocity(body->getLinearVelocity() / (1.f + dt * std::max(0.f, rb->drag_)));
      body->setAngularVelocity(body->getAngularVelocity() / (1.f + dt * std::max(0.f, rb->angularDrag_)));
    }
    // Taken before the solver changes anything, so CollectCollisions can report the speeds at
    // which the bodies met and not those after the bounce.
    rb->stepStartVelocity_ = bullet_math::FromBt(body->getLinearVelocity());
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_;
    if (!body) continue;
    if (rb->builtKinematic_) {
      if (!rb->hasMovePosition_ && !rb->hasMoveRotation_) continue;
      // A move request lasts for one step; once written back, the body rests until a new target is
      // set.
      rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    } else if (!body->isActive()) {
      continue;
    }
    const btTransform& pose = body->getWorldTransform();
    Transform* t = rb->transform();
    t->SetPositionAndRotation(bullet_math::FromBt(pose.getOrigin()), bullet_math::FromBt(pose.getRotation()));
    // Records the version this write just produced, so the next SyncBody does not mistake the
    // simulation's own result for a teleport.
    rb->syncedPose_ = t->poseVersion();
    // Bullet refreshed its boxes before integrating, so the box must follow the final pose for
    // queries and trigger pairs to find the body there.
    world_->updateSingleAabb(body);
  }
}

template <class F>
void PhysicsWorld::ForEachPart(const btCollisionObject* o, F&& fn) {
  if (Collider* c = ColliderOf(o)) {
    fn(c);
    return;
  }
  if (Rigidbody* rb = RigidbodyOf(o))
    for (Collider* c : rb->parts_) fn(c);
}

void PhysicsWorld::CollectTriggers() {
  btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
  auto& ledger = reporter_.triggers();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    if (a->getUserIndex() != kTrigger && b->getUserIndex() != kTrigger) continue;
    ForEachPart(a, [&](Collider* x) {
      ForEachPart(b, [&](Collider* y) {
        // The pair was accepted for whole objects, so each couple of parts is checked again. If a
        // body has parts on layers 3 and 5 and the trigger meets just layer 3, the part on 5 is
        // dropped here.
        if (!x->placedTrigger_ && !y->placedTrigger_) return;
        if (!x->attached_ && !y->attached_) return;
        if (x->attached_ == y->attached_) return;
        if (!((layerMatrix_[static_cast<size_t>(x->layer_)] >> y->layer_) & 1u)) return;
        if (x->worldShape_.Overlaps(y->worldShape_)) ledger.Touch(x, y);
      });
    });
  }
}

Collider* PhysicsWorld::PartAt(const btCollisionObject* o, int index) const {
  if (Collider* c = ColliderOf(o)) return c;
  Rigidbody* rb = RigidbodyOf(o);
  if (!rb || !rb->compound_) return nullptr;
  int n = rb->compound_->getNumChildShapes();
  if (index >= 0 && index < n) return static_cast<Collider*>(rb->compound_->getChildShape(index)->getUserPointer());
  // Without a usable child index the part is certain only if the body has exactly one. Otherwise
  // null makes the caller skip the contact rather than blame the wrong collider.
  return n == 1 ? static_cast<Collider*>(rb->compound_->getChildShape(0)->getUserPointer()) : nullptr;
}

void PhysicsWorld::CollectCollisions() {
  auto& ledger = reporter_.collisions();
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > kContactOffset) continue;
      Collider* c0 = PartAt(m->getBody0(), pt.m_index0);
      Collider* c1 = PartAt(m->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      Rigidbody* r0 = c0->attached_;
      Rigidbody* r1 = c1->attached_;
      if (!((r0 && !r0->builtKinematic_) || (r1 && !r1->builtKinematic_))) continue;
      auto& pair = ledger.Touch(c0, c1);
      // The ledger may store the two colliders in the other order, so velocities and normals are
      // swapped or flipped to match it. The stored normal then points from the pair's b towards
      // its a.
      bool c0First = pair.a.Get() == c0;
      // Bullet's normal points from the manifold's second body towards its first.
      Vector3 normal = bullet_math::FromBt(pt.m_normalWorldOnB);
      Vector3 point = (bullet_math::FromBt(pt.getPositionWorldOnA()) + bullet_math::FromBt(pt.getPositionWorldOnB())) * 0.5f;
      // The velocities belong to the pair and not to a point, so they are filled in with its first
      // point.
      if (pair.data.points.empty()) {
        Vector3 v0 = r0 ? r0->stepStartVelocity_ : Vector3(0.f, 0.f, 0.f);
        Vector3 v1 = r1 ? r1->stepStartVelocity_ : Vector3(0.f, 0.f, 0.f);
        pair.data.velocityA = c0First ? v0 : v1;
        pair.data.velocityB = c0First ? v1 : v0;
      }
      pair.data.points.push_back({point, c0First ? normal : -normal, pt.getDistance()});
    }
  }
}

// ---------------------------------------------------------------- queries

namespace {

bool Nearer(const RayHit& a, const RayHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  // Equal distances fall back to the instance id, which makes the order repeatable.
  return a.collider.Get()->GetInstanceID() < b.collider.Get()->GetInstanceID();
}

}  // namespace

// A full buffer gives its farthest entry up to a nearer hit, so the count never passes capacity.
void PhysicsWorld::KeepNearest(CastRequest& req, RayHit hit) {
  if (req.count < req.capacity) {
    req.buffer[req.count++] = std::move(hit);
    return;
  }
  // With capacity 2 and hits at 1 and 4, a hit at 3 replaces the 4, and a later one at 5 is
  // dropped. Entries are unordered here; RaycastNonAlloc sorts them at the end.
  RayHit* farthest = std::max_element(req.buffer, req.buffer + req.count, Nearer);
  if (farthest != req.buffer + req.count && Nearer(hit, *farthest)) *farthest = std::move(hit);
}

void PhysicsWorld::CastAt(CastRequest& req, const btCollisionObject* o) {
  ForEachPart(o, [&](Collider* c) {
    // Reads the live layer, not the cached layer_, so a query sees a layer change made since the
    // last step.
    int layer = SafeLayer(c->gameObject()->layer());
    if (!((req.mask >> layer) & 1u)) return;
    if (c->placedTrigger_ && !req.hitTriggers) return;
    // A nearest-hit cast shrinks its reach to the best distance so far, so later shapes are tested
    // against a shorter path.
    float limit = req.all || !req.found ? req.limit : req.best.distance;
    ShapeHit h;
    bool hit = req.radius > 0.f ? c->worldShape_.SphereCast(req.origin, req.radius, req.direction, limit, h)
                                : c->worldShape_.Raycast(req.origin, req.direction, limit, h);
    if (!hit) return;
    int id = c->GetInstanceID();
    // A hit exactly as far as the best one replaces it if its id is lower, which makes the result
    // independent of visiting order.
    if (!req.all && req.found && (h.distance > req.best.distance || (h.distance == req.best.distance && id > req.bestId)))
      return;
    RayHit r;
    r.point = h.point;
    r.normal = h.normal;
    r.distance = h.distance;
    r.collider = Ref<Collider>(c);
    r.rigidbody = Ref<Rigidbody>(c->attached_);
    r.isTrigger = c->placedTrigger_;
    if (req.all && req.buffer) {
      KeepNearest(req, std::move(r));
      return;
    }
    if (req.all) {
      req.hits->push_back(std::move(r));
      return;
    }
    req.best = std::move(r);
    req.bestId = id;
    req.found = true;
  });
}

void PhysicsWorld::Cast(CastRequest& req) {
  Sync(false);
  req.world = this;
  req.limit = std::min(req.limit, kMaxCastLength);
  // Written as a negated comparison so that a NaN length is rejected along with negative ones. A
  // zero direction has no path to follow; both cases leave the request without hits.
  if (!(req.limit >= 0.f) || glm::dot(req.direction, req.direction) == 0.f) return;
  for (int i = 0; i < 3; ++i) {
    float d = req.direction[i];
    // Fills in what Bullet's tree walk reads for its slab test. A zero component gets a huge
    // inverse instead of a division by zero.
    req.m_rayDirectionInverse[i] = d == 0.f ? BT_LARGE_FLOAT : 1.f / d;
    req.m_signs[i] = req.m_rayDirectionInverse[i] < 0.f;
  }
  req.m_lambda_max = req.limit;
  btVector3 from = bullet_math::ToBt(req.origin), to = bullet_math::ToBt(req.origin + req.direction * req.limit);
  btVector3 grow(req.radius, req.radius, req.radius);
  // The boxes are widened by the radius on every side, so a sphere that merely grazes a shape
  // still has it as a candidate. For a plain ray the radius is zero.
  broadphase_->rayTest(from, to, req, -grow, grow);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           bool hitTriggers, RayHit* hit) {
  return SphereCast(origin, 0.f, direction, maxDistance, layerMask, hitTriggers, hit);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, bool hitTriggers, RayHit* hit) {
  CastRequest req;
  req.origin = origin;
  req.direction = direction;
  req.limit = maxDistance;
  req.radius = std::max(0.f, radius);
  req.mask = static_cast<uint32_t>(layerMask);
  req.hitTriggers = hitTriggers;
  Cast(req);
  // The caller's hit is written only on success, so a miss leaves its old contents alone.
  if (req.found && hit) *hit = std::move(req.best);
  return req.found;
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, bool hitTriggers) {
  return SphereCastAll(origin, 0.f, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<RayHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                    float maxDistance, int layerMask, bool hitTriggers) {
  std::vector<RayHit> hits;
  CastRequest req;
  req.origin = origin;
  req.direction = direction;
  req.limit = maxDistance;
  req.radius = std::max(0.f, radius);
  req.mask = static_cast<uint32_t>(layerMask);
  req.hitTriggers = hitTriggers;
  req.all = true;
  req.hits = &hits;
  Cast(req);
  // Candidates arrive in tree order, so the hits are sorted nearest first, with the lower id first
  // on a tie.
  std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider.Get()->GetInstanceID() < b.collider.Get()->GetInstanceID();
  });
  return hits;
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RayHit* results, int capacity,
                                  float maxDistance, int layerMask, bool hitTriggers) {
  if (!results || capacity <= 0) return 0;
  CastRequest req;
  req.origin = origin;
  req.direction = direction;
  req.limit = maxDistance;
  req.mask = static_cast<uint32_t>(layerMask);
  req.hitTriggers = hitTriggers;
  req.all = true;
  req.buffer = results;
  req.capacity = capacity;
  Cast(req);
  // Only the first count entries are sorted; anything beyond them in the caller's array is left
  // untouched.
  std::sort(results, results + req.count, Nearer);
  return req.count;
}

void PhysicsWorld::OverlapAt(OverlapRequest& req, const btCollisionObject* o) {
  ForEachPart(o, [&](Collider* c) {
    // A compound body can offer many parts in one callback, so the early exit is needed here as
    // well as in process.
    if (req.any && !req.found.empty()) return;
    int layer = SafeLayer(c->gameObject()->layer());
    if (!((req.mask >> layer) & 1u)) return;
    if (c->placedTrigger_ && !req.hitTriggers) return;
    if (req.probe->Overlaps(c->worldShape_)) req.found.push_back(c);
  });
}

std::vector<Collider*> PhysicsWorld::Overlap(const WorldShape& probe, int layerMask, bool hitTriggers) {
  Sync(false);
  OverlapRequest req;
  req.world = this;
  req.probe = &probe;
  req.mask = static_cast<uint32_t>(layerMask);
  req.hitTriggers = hitTriggers;
  // The box around the probe just finds candidates; OverlapAt then tests the probe itself against
  // each exact shape.
  Bounds b = probe.bounds();
  broadphase_->aabbTest(bullet_math::ToBt(b.min()), bullet_math::ToBt(b.max()), req);
  std::sort(req.found.begin(), req.found.end(),
            [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
  // Sorting by id has put equal pointers side by side, which std::unique needs; it also gives
  // callers a stable order.
  req.found.erase(std::unique(req.found.begin(), req.found.end()), req.found.end());
  return std::move(req.found);
}

bool PhysicsWorld::AnyOverlap(const WorldShape& probe, int layerMask, bool hitTriggers) {
  Sync(false);
  OverlapRequest req;
  req.world = this;
  req.probe = &probe;
  req.mask = static_cast<uint32_t>(layerMask);
  req.hitTriggers = hitTriggers;
  req.any = true;
  Bounds b = probe.bounds();
  broadphase_->aabbTest(bullet_math::ToBt(b.min()), bullet_math::ToBt(b.max()), req);
  return !req.found.empty();
}

}  // namespace engine
