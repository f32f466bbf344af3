/*
 * Casts one ray per frame while a timer runs and keeps hold of the first box it strikes.
 * StartLightEmission() starts the timer, Update() traces as long as isEmitting is set, and a
 * struck box is asked to emit in its turn. When the ray finds no box or the timer ends,
 * DisableChain() goes through the stored box to switch the chain off.
 */
#include "game/Puzzles/Light/InitialLightSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/Puzzles/Light/BeamPath.h"
#include "engine/scene/ProjectSettings.h"

namespace game {

namespace {

int SourceMask() {
  int mask = engine::Physics::AllLayers;
  // A name with no layer gives a negative index, which must not reach the shift.
  for (const char* name : {"Camera", "Player"})
    if (int layer = engine::LayerMask::NameToLayer(name); layer >= 0) mask &= ~(1 << layer);
  return mask;
}

}  // namespace

void InitialLightSource::StartLightEmission(float duration) {
  // Otherwise the old timer would cut the new one short: 5 s started at 0 and again at 3 ends at
  // 8, not at 5.
  if (emitRoutine.valid()) StopCoroutine(emitRoutine);
  emitRoutine = StartCoroutine(Emit(duration));
}

engine::Routine InitialLightSource::Emit(float duration) {
  isEmitting = true;
  co_await engine::WaitForSeconds(duration);
  isEmitting = false;
  if (lightBeam) lightBeam->SetEnabled(false);
  DisableChain();
}

void InitialLightSource::Update() {
  if (isEmitting) EmitLight();
}

void InitialLightSource::EmitLight() {
  const engine::Vector3 from = transform()->position();
  const engine::Vector3 dir = transform()->forward();
  engine::RayHit hit;
  if (!engine::Physics::Raycast(from, dir, hit, kRayLength, SourceMask())) {
    // The ray searches 50 units, but a miss draws only 10.
    BeamPath::DrawLink(lightBeam.Get(), from, from + dir * kMissLength);
    DisableChain();
    return;
  }
  engine::GameObject* struck = hit.collider ? hit.collider->gameObject() : nullptr;
  if (LightRedirector* box = struck ? struck->GetComponent<LightRedirector>() : nullptr) {
    if (lightBeam) lightBeam->SetEnabled(true);
    box->EmitLight();
    // The link ends at the box's own position, not at the point struck on its surface.
    BeamPath::DrawLink(lightBeam.Get(), from, box->transform()->position());
    _nextPrismBeam = box;
    return;
  }
  BeamPath::DrawLink(lightBeam.Get(), from, hit.point);
  DisableChain();
}

void InitialLightSource::DisableChain() {
  if (!_nextPrismBeam) return;
  LightRedirector* first = _nextPrismBeam.Get();
  // Dropped before the calls below, so a repeated call returns at once.
  _nextPrismBeam = {};
  if (first->lightBeam) first->lightBeam->SetEnabled(false);
  first->DisableChain();
}

void InitialLightSource::Bind(engine::ClassBinder<InitialLightSource>& b) {
  using I = InitialLightSource;
  b.Field("lightBeam", &I::lightBeam)
      .Field("_nextPrismBeam", &I::_nextPrismBeam)
      .Field("isEmitting", &I::isEmitting)
      .Method("EmitLight", &I::EmitLight)
      .Method("DisableChain", &I::DisableChain);
}

}  // namespace game
