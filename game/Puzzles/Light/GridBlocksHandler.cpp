/*
 * Lights tiles by ray from a holder tile and has the puzzle test itself afterwards.
 * CheckNeighbours() clears the previous pass, lists the holder and casts one or two rays. Each ray
 * adds its hits to highlightedRenderers and then applies the highlight to the whole list.
 * ClearHighlights() darkens from that same list before emptying it, so the list has to survive
 * between passes.
 */
#include "game/Puzzles/Light/GridBlocksHandler.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/MaterialTweens.h"
#include "game/Puzzles/Light/GridBlockPuzzleHandler.h"

namespace game {

namespace {

void MarkLit(engine::Renderer* r, bool lit) {
  // Renderers without a tile script are skipped here, though they can still glow.
  if (auto* tile = r->GetComponent<GridBlocksHandler>()) tile->isLighted = lit;
}

}  // namespace

void GridBlocksHandler::CheckNeighbours(CheckMode checkMode, engine::GameObject* holderBlock,
                                        const engine::Vector3& directionSource, float rowRayDistance,
                                        float columnRayDistance) {
  // Comes first because the rays below just add: in Both mode the second keeps the first one's
  // tiles.
  ClearHighlights();
  AddToHighlight(holderBlock);
  if (checkMode == CheckMode::Both) {
    CheckDirection(directionSource, holderBlock, columnRayDistance);
    // A quarter turn about Y: a facing of (0, 0, 1) casts this ray along (1, 0, 0).
    CheckDirection(engine::Quat::Rotate(engine::Quat::Euler(0.f, 90.f, 0.f), directionSource), holderBlock,
                   rowRayDistance);
  } else if (checkMode == CheckMode::Column) {
    CheckDirection(directionSource, holderBlock, columnRayDistance);
  } else {
    CheckDirection(directionSource, holderBlock, rowRayDistance);
  }
}

void GridBlocksHandler::CheckDirection(const engine::Vector3& dir, engine::GameObject* holderBlock, float rayDistance) {
  if (!holderBlock) return;
  const auto hits = engine::Physics::RaycastAll(holderBlock->transform()->position(), engine::Vec3::Normalize(dir),
                                                rayDistance, blockLayer);
  for (const auto& hit : hits) {
    engine::GameObject* block = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!block || block->name() == "BREAK") continue;
    AddToHighlight(block);
    if (auto* holder = holderBlock->GetComponent<GridBlocksHandler>()) holder->isLighted = true;
  }
  // Also runs when the ray hit nothing, so a lone holder still lights.
  ApplyHighlight();
}

void GridBlocksHandler::AddToHighlight(engine::GameObject* block) {
  auto* r = block ? block->GetComponent<engine::Renderer>() : nullptr;
  if (!r) return;
  // A tile met more than once in a pass is kept once.
  if (std::any_of(highlightedRenderers.begin(), highlightedRenderers.end(),
                  [r](const engine::Ref<engine::Renderer>& x) { return x.Get() == r; }))
    return;
  highlightedRenderers.emplace_back(r);
}

void GridBlocksHandler::ApplyHighlight() {
  // One factor scales all four channels, alpha included.
  const float gamma = engine::Mathf::LinearToGammaSpace(emissionIntensity);
  const engine::Color lit{highlightColor.r * gamma, highlightColor.g * gamma, highlightColor.b * gamma,
                          highlightColor.a * gamma};
  for (const auto& r : highlightedRenderers) {
    if (!r) continue;
    if (engine::Material* m = r->material(); m && m->HasProperty(emissionColor))
      engine::MaterialTweens::Color(m, lit, tweenDuration, emissionColor);
    // Set at once while the colour fades in over tweenDuration, so the completion test does not
    // wait for the fade.
    MarkLit(r.Get(), true);
  }
  // Placed after the loop, so the test sees the whole list marked.
  if (gridBlockPuzzleHandler) gridBlockPuzzleHandler->CheckPuzzleCompletion();
}

void GridBlocksHandler::ClearHighlights() {
  for (const auto& r : highlightedRenderers) {
    if (!r) continue;
    if (engine::Material* m = r->material(); m && m->HasProperty(emissionColor))
      engine::MaterialTweens::Color(m, engine::Color{0.f, 0.f, 0.f, 1.f}, tweenDuration, emissionColor);
    MarkLit(r.Get(), false);
  }
  highlightedRenderers.clear();
}

void GridBlocksHandler::Bind(engine::ClassBinder<GridBlocksHandler>& b) {
  using G = GridBlocksHandler;
  b.Field("blockLayer", &G::blockLayer)
      .Field("showDebugRays", &G::showDebugRays)
      .Field("gridBlockPuzzleHandler", &G::gridBlockPuzzleHandler)
      .Field("highlightColor", &G::highlightColor)
      .Field("emissionIntensity", &G::emissionIntensity)
      .Field("tweenDuration", &G::tweenDuration)
      .Field("isLighted", &G::isLighted)
      .Field("emissionColor", &G::emissionColor);
}

}  // namespace game
