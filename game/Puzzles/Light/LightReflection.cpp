/*
 * Redraws a reflecting beam every frame and acts on what it strikes. Update calls Trace, which
 * hands the ray, the limits and the line to BeamPath::Trace; that reports hits to OnHit, whose
 * result tells it whether the beam goes on. Once isHitOnMark is set, Trace returns before touching
 * the line.
 */
#include "game/Puzzles/Light/LightReflection.h"

#include "game/Gameplay/QuestSystem/LevelTaskHandler.h"
#include "game/Puzzles/Light/BeamPath.h"
#include "game/Puzzles/Light/MainLaserMirrorHandler.h"
#include "game/Puzzles/Light/StatuePlateHandler.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void LightReflection::Start() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
}

void LightReflection::Update() { Trace(); }

void LightReflection::Trace() {
  if (isHitOnMark) return;
  ray.origin = transform()->position();
  ray.direction = BeamPath::Direction(transform()->forward());
  BeamPath::Trace(lineRenderer.Get(), ray, hit, reflections, maxLength, ignoreMask, nullptr,
                  [this](const engine::RayHit& h) { return OnHit(h.collider ? h.collider->gameObject() : nullptr); });
}

bool LightReflection::OnHit(engine::GameObject* struck) {
  // A hit without a collider counts as an ordinary surface, so the beam goes on.
  if (!struck) return true;
  const std::string& tag = struck->tag();
  if (tag == "LevelLock") {
    // Takes effect from the next Trace; returning true still lets the current one finish its
    // remaining reflections.
    isHitOnMark = true;
    PuzzleSteps::PlaySound("Majical Light Match and Appear", 1.f);
    if (auto* mark = struck->GetComponent<MainLaserMirrorHandler>()) StartCoroutine(mark->DoAction());
    return true;
  }
  if (tag == "Mirror") {
    PuzzleSteps::PlaySound("Majical Light Match and Appear", 1.f);
    if (auto* plate = struck->GetComponent<StatuePlateHandler>()) StartCoroutine(plate->DoAction());
    return true;
  }
  // Tags are compared exactly, so respelling "Enviorment" here alone would let the beam reflect
  // off objects that carry that tag.
  if (tag == "Player" || tag == "Enviorment") return false;
  if (tag == "Box")
    if (auto* task = struck->GetComponent<LevelTaskHandler>()) task->HandleTrigger();
  return true;
}

void LightReflection::Bind(engine::ClassBinder<LightReflection>& b) {
  using L = LightReflection;
  b.Field("reflections", &L::reflections)
      .Field("maxLength", &L::maxLength)
      .Field("ignoreMask", &L::ignoreMask)
      .Field("lineRenderer", &L::lineRenderer)
      .Field("isHitOnMark", &L::isHitOnMark);
}

}  // namespace game
