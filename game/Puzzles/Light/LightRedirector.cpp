/*
 * Passes a beam from box to box by recursion: each box casts a ray from its nextPoint, draws its
 * own link, then hands the same chain list to the box it struck. _nextPrismBeam remembers that
 * box, so that a later trace which misses, loops or strikes a plain object can follow the old
 * links through DisableChain and switch their beams off.
 */
#include "game/Puzzles/Light/LightRedirector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/Puzzles/Light/BeamPath.h"
#include "game/Puzzles/Light/FinalLightSource.h"

namespace game {

void LightRedirector::EmitLight() {
  Chain chain;
  EmitLight(chain);
}

void LightRedirector::EmitLight(Chain& chain) {
  // Joins the list before the cast, so a ray that strikes this same box already counts as a loop.
  chain.push_back(this);
  if (!nextPoint) return;
  const engine::Vector3 from = nextPoint->position();
  const engine::Vector3 dir = nextPoint->forward();
  engine::RayHit hit;
  // The cast takes the layers to hit, so the ignore mask is inverted; the default 0 becomes all
  // layers.
  if (!engine::Physics::Raycast(from, dir, hit, kRayLength, ~ignoreLayers)) {
    BeamPath::DrawLink(lightBeam.Get(), from, from + dir * kMissLength);
    DisableChain();
    return;
  }
  engine::GameObject* struck = hit.collider ? hit.collider->gameObject() : nullptr;
  LightRedirector* box = struck ? struck->GetComponent<LightRedirector>() : nullptr;
  const bool looped = box && std::find(chain.begin(), chain.end(), box) != chain.end();
  if (box && !looped) {
    // The link ends at the box's x and z but keeps the hit height: a box at (4, 0, 6) struck at y
    // 1.5 gives (4, 1.5, 6).
    const engine::Vector3 at = box->transform()->position();
    BeamPath::DrawLink(lightBeam.Get(), from, {at.x, hit.point.y, at.z});
    _nextPrismBeam = box;
    box->EmitLight(chain);
    return;
  }
  if (FinalLightSource* goal = (!box && struck) ? struck->GetComponent<FinalLightSource>() : nullptr) {
    const engine::Vector3 at = goal->transform()->position();
    BeamPath::DrawLink(lightBeam.Get(), from, {at.x, hit.point.y, at.z});
    goal->Reached();
    return;
  }
  BeamPath::DrawLink(lightBeam.Get(), from, hit.point);
  DisableChain();
}

void LightRedirector::DisableChain() {
  // Each box once: a chain that loops back ends where it started.
  std::vector<LightRedirector*> visited{this};
  for (LightRedirector* box = this; box && box->_nextPrismBeam;) {
    LightRedirector* next = box->_nextPrismBeam.Get();
    // Cleared before the repeat test, so a link that closes a loop is removed too. This box's own
    // beam stays on, since only each next box is switched off.
    box->_nextPrismBeam = {};
    if (std::find(visited.begin(), visited.end(), next) != visited.end()) break;
    visited.push_back(next);
    if (next->lightBeam) next->lightBeam->SetEnabled(false);
    box = next;
  }
}

void LightRedirector::Bind(engine::ClassBinder<LightRedirector>& b) {
  using L = LightRedirector;
  b.Field("nextPoint", &L::nextPoint)
      .Field("lightBeam", &L::lightBeam)
      .Field("_nextPrismBeam", &L::_nextPrismBeam)
      .Field("ignoreLayers", &L::ignoreLayers)
      .Method("EmitLight", static_cast<void (L::*)()>(&L::EmitLight))
      .Method("DisableChain", &L::DisableChain);
}

}  // namespace game
