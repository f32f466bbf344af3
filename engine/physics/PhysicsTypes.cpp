/*
 * Registers the physics enums and component types under their text names with the reflection
 * registries, all from one function.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Each enum value is written out by hand next to its name, so a change in PhysicsEnums.h has to be
// repeated here.
void RegisterPhysicsTypes() {
  EnumNames::Register<RigidbodyInterpolation>({{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}});
  EnumNames::Register<CollisionDetectionMode>(
      {{"Discrete", 0}, {"Continuous", 1}, {"ContinuousDynamic", 2}, {"ContinuousSpeculative", 3}});
  // These values are not in sequence: VelocityChange is 5 and Acceleration is 2, as in the enum.
  EnumNames::Register<ForceMode>({{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 5}, {"Acceleration", 2}});
  TypeRegistry::Register<BoxCollider>("BoxCollider");
  TypeRegistry::Register<SphereCollider>("SphereCollider");
  TypeRegistry::Register<CapsuleCollider>("CapsuleCollider");
  TypeRegistry::Register<MeshCollider>("MeshCollider");
  TypeRegistry::Register<Rigidbody>("Rigidbody");
  EnumNames::Register<RigidbodyType2D>({{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
  // The base Collider2D is abstract and gets no entry of its own; the box type is listed instead.
  TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
  TypeRegistry::Register<Rigidbody2D>("Rigidbody2D");
}

}  // namespace engine
