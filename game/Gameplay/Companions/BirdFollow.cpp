/*
 * Places a companion behind the character after a delay, then eases it towards a spot behind and
 * above the character every frame. Walls push both the first placement and the followed spot
 * aside. Two separate routines switch the mesh, blast and ghost objects on and off for the vanish
 * and return effects. isBirdFollow holds following back until the first placement has run.
 */
#include "game/Gameplay/Companions/BirdFollow.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Shortcuts.h"

namespace game {

namespace {

// The effects' first wait; the flag reads opposite: it is set once the intro is over.
engine::Routine EffectDelay() {
  if (!AppConstant::IsCutscenePLaying) co_await engine::WaitForSeconds(BirdFollow::kPlacementDelay);
}

}  // namespace

// The text must match the method name bound in Bind.
void BirdFollow::Start() { Invoke("SetInitialBirdPosition", kPlacementDelay); }

void BirdFollow::SetInitialBirdPosition() {
  // Set before the character check, so following can still begin if player is assigned later.
  isBirdFollow = true;
  engine::Transform* character = player.Get();
  if (!character) {
    engine::Log::Warning("[BirdFollow] No character to follow");
    return;
  }
  const engine::Vector3 at = character->position();
  engine::Vector3 candidate = at - distance * character->forward() + engine::Vector3(0.f, height, 0.f);
  std::vector<engine::Collider*> walls = engine::Physics::OverlapSphere(candidate, kWallSearchRadius, WallLayer);
  if (!walls.empty()) {
    engine::Vector3 away(0.f);
    // Adds one unit vector per wall, pointing from its nearest point to the candidate. With a
    // single wall point 0.5 to the left, the sum is (1, 0, 0), and a distanceFromWall of 0.5 moves
    // the candidate 0.5 to the right. Walls on opposite sides cancel out.
    for (engine::Collider* wall : walls) away += engine::Vec3::Normalize(candidate - wall->ClosestPoint(candidate));
    away = engine::Vec3::Normalize(away);
    candidate.x += away.x * distanceFromWall;
    candidate.z += away.z * distanceFromWall;
    candidate.y = at.y + height;
  }
  transform()->SetPositionAndRotation(candidate, character->rotation());
}

// Needs a character: player is used without a check here, and LateUpdate tests it first.
engine::Vector3 BirdFollow::WantedPosition() const {
  engine::Transform* character = player.Get();
  const engine::Vector3 at = character->position();
  const engine::Vector3 behind = at - engine::Quat::Rotate(character->rotation(), {0.f, 0.f, distance});
  engine::Vector3 wanted(behind.x, at.y + height, behind.z);
  const engine::Vector3 toWanted = wanted - at;
  engine::RayHit hit;
  // The ray runs from the character to the wanted spot and no further, so walls beyond that spot
  // don't count.
  if (engine::Physics::Raycast(at, toWanted, hit, engine::Vec3::Magnitude(toWanted), WallLayer)) {
    // The cross product with up gives a horizontal direction along the wall. For a normal of (0,
    // 0, 1) it is (-1, 0, 0), so a hit at x = 4 with distanceFromWall 0.5 gives x = 3.5.
    const engine::Vector3 side = engine::Vec3::Normalize(engine::Vec3::Cross(hit.normal, engine::Vec3::Up));
    wanted.x = hit.point.x + hit.normal.x * distanceFromWall + side.x * distanceFromWall;
    wanted.y = at.y + height;
    wanted.z = at.z - distance;
  }
  return wanted;
}

void BirdFollow::LateUpdate() {
  if (!isBirdFollow || !player) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* self = transform();
  // The factor is the share of the remaining way covered this frame: pSpeed 5 at 0.02 s moves a
  // tenth of it. The clamp keeps a long frame from overshooting.
  self->SetPosition(engine::Vec3::Lerp(self->position(), WantedPosition(), engine::Mathf::Clamp01(pSpeed * dt)));
  self->SetRotation(engine::Quat::Slerp(self->rotation(), player->rotation(), rSpeed * dt));
}

void BirdFollow::BirdDestroyEffect() { StartCoroutine(DestroyEffect()); }

engine::Routine BirdFollow::DestroyEffect() {
  co_await EffectDelay();
  SetActive(destroyBlastParticle, true);
  SetActive(orginalBirdMesh, false);
  SetActive(destroyGhostShadow, true);
  co_await engine::WaitForSeconds(1.f);
  SetActive(destroyBlastParticle, false);
  SetActive(destroyGhostShadow, false);
}

void BirdFollow::BirdEnableEffect() {
  // The offset is along world axes and ignores where the character faces. If following is on,
  // LateUpdate eases the bird away from here.
  if (engine::Transform* character = player.Get())
    transform()->SetPosition(character->position() + engine::Vector3(0.75f, height, 0.7f));
  StartCoroutine(EnableEffect());
}

// After the first wait, the mesh is hidden at 1 s with the ghost shown, and returns at 2 s as the
// ghost goes.
engine::Routine BirdFollow::EnableEffect() {
  co_await EffectDelay();
  co_await engine::WaitForSeconds(1.f);
  SetActive(orginalBirdMesh, false);
  SetActive(destroyGhostShadow, true);
  co_await engine::WaitForSeconds(1.f);
  SetActive(orginalBirdMesh, true);
  // This routine never turns the blast on; switching it off also clears one left showing by
  // DestroyEffect.
  SetActive(destroyBlastParticle, false);
  SetActive(destroyGhostShadow, false);
}

void BirdFollow::Bind(engine::ClassBinder<BirdFollow>& b) {
  using B = BirdFollow;
  b.Field("player", &B::player)
      .Field("isBirdFollow", &B::isBirdFollow)
      .Field("height", &B::height)
      .Field("distance", &B::distance)
      .Field("pSpeed", &B::pSpeed)
      .Field("rSpeed", &B::rSpeed)
      .Field("orginalBirdMesh", &B::orginalBirdMesh)
      .Field("destroyBlastParticle", &B::destroyBlastParticle)
      .Field("destroyGhostShadow", &B::destroyGhostShadow)
      .Field("WallLayer", &B::WallLayer)
      .Field("distanceFromWall", &B::distanceFromWall)
      .Method("SetInitialBirdPosition", &B::SetInitialBirdPosition)
      .Method("BirdDestroyEffect", &B::BirdDestroyEffect)
      .Method("BirdEnableEffect", &B::BirdEnableEffect);
}

}  // namespace game
