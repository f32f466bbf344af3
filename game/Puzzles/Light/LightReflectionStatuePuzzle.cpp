/*
 * Traces a beam each frame and keeps the receivers' flags in step with it by comparing two lists.
 * touched_ collects the receivers of the current trace and previouslyHitReceivers holds those of
 * the last one; whatever is only in the second has gone dark. Each flag write is followed by
 * Recheck, so the container reacts within the same trace.
 */
#include "game/Puzzles/Light/LightReflectionStatuePuzzle.h"

#include <algorithm>

#include "game/Puzzles/Light/BeamPath.h"
#include "game/Puzzles/Light/LightReflectionCountainer.h"

namespace game {

namespace {

bool ListsReceiver(const std::vector<engine::Ref<LightReciver>>& list, const LightReciver* r) {
  return std::any_of(list.begin(), list.end(), [r](const engine::Ref<LightReciver>& x) { return x.Get() == r; });
}

void Recheck(LightReciver* r) {
  if (r->ReflectionCountainer) r->ReflectionCountainer->CheckPuzzleCompletion();
}

}  // namespace

void LightReflectionStatuePuzzle::Start() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
}

void LightReflectionStatuePuzzle::Update() { Trace(); }

void LightReflectionStatuePuzzle::Trace() {
  ray.origin = transform()->position();
  ray.direction = BeamPath::Direction(transform()->forward());
  // The swap that ended the last trace left an older list in here.
  touched_.clear();
  BeamPath::Trace(lineRenderer.Get(), ray, hit, reflections, maxLength, ignoreMask, &reflectionPoints,
                  [this](const engine::RayHit& h) {
                    engine::GameObject* struck = h.collider ? h.collider->gameObject() : nullptr;
                    if (!struck || !struck->CompareTag("Stone")) return true;
                    LightReciver* receiver = struck->GetComponent<LightReciver>();
                    // A reflected beam can strike the same stone again; only its first hit marks
                    // it and re-checks its container.
                    if (!receiver || ListsReceiver(touched_, receiver)) return true;
                    touched_.emplace_back(receiver);
                    receiver->CanRecivedLight = true;
                    Recheck(receiver);
                    return true;
                  });
  // Clearing comes after marking, so a group stays lit when the beam moves between its receivers:
  // with A and B last time and B and C now, B and C are marked first, then A alone is cleared.
  for (const auto& old : previouslyHitReceivers) {
    if (!old || ListsReceiver(touched_, old.Get())) continue;
    old->CanRecivedLight = false;
    Recheck(old.Get());
  }
  previouslyHitReceivers.swap(touched_);
}

void LightReflectionStatuePuzzle::Bind(engine::ClassBinder<LightReflectionStatuePuzzle>& b) {
  using L = LightReflectionStatuePuzzle;
  b.Field("reflections", &L::reflections)
      .Field("maxLength", &L::maxLength)
      .Field("ignoreMask", &L::ignoreMask)
      .Field("lineRenderer", &L::lineRenderer);
}

}  // namespace game
