/*
 * Casts a ray in each frame while emitting, draws it as a line and reports the receiver it lands
 * on to the puzzle handler. Update applies the two input values as rotation before it traces, so
 * the ray uses the direction of the current frame. lastHighlighted remembers the receiver this
 * source has lit; Trace changes it as the beam moves, and EmitRaycast clears it when the beam is
 * turned off.
 */
#include "game/Puzzles/Light/TelescopeLightSource.h"

#include "engine/core/Math.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "game/Puzzles/Light/LightRecieverHandler.h"
#include "game/Puzzles/Light/TelescopePuzzleHandler.h"

namespace game {

void TelescopeLightSource::Start() {
  lineRenderer = GetComponent<engine::LineRenderer>();
  if (engine::LineRenderer* line = lineRenderer.Get()) {
    line->SetStartWidth(lineWidth);
    line->SetEndWidth(lineWidth);
    line->SetMaterial(engine::Material::Create("Sprites/Default"));
    line->SetStartColor(lineColor);
    line->SetEndColor(lineColor);
    line->SetEnabled(false);
  }
  // Looked up once. If no handler is found, receivers are still highlighted but hits are not
  // reported.
  puzzleHandler = engine::Object::FindObjectOfType<TelescopePuzzleHandler>();
}

void TelescopeLightSource::Update() {
  if (horizontalInput != 0.f || verticalInput != 0.f) {
    const float dt = engine::Time::deltaTime();
    // Frame time keeps the turn rate steady: at a speed of 30 and an input of 1, a frame of 0.02
    // seconds turns 0.6 degrees. Both turns are about world axes, so the vertical one stays about
    // world Z however far the source has turned.
    transform()->Rotate(engine::Vector3(0, 1, 0), rotationSpeed * horizontalInput * dt, engine::Space::World);
    transform()->Rotate(engine::Vector3(0, 0, 1), -rotationSpeed * verticalInput * dt, engine::Space::World);
  }
  if (isEmitting) Trace();
}

void TelescopeLightSource::EmitRaycast(bool enable) {
  isEmitting = enable;
  if (lineRenderer) lineRenderer->SetEnabled(enable);
  // Trace no longer runs once the beam is off, so the last receiver would stay lit without this
  // call.
  if (!enable) ClearHighlight();
}

void TelescopeLightSource::ClearHighlight() {
  if (LightRecieverHandler* lit = lastHighlighted.Get()) lit->SetHighlight(false);
  lastHighlighted.Reset();
}

void TelescopeLightSource::Trace() {
  const engine::Vector3 origin = rayEmitPoint ? rayEmitPoint->position() : transform()->position();
  const engine::Vector3 direction = engine::Vec3::Normalize(transform()->right());
  engine::LineRenderer* line = lineRenderer.Get();
  if (line) {
    line->SetPositionCount(2);
    line->SetPosition(0, origin);
  }
  engine::RayHit hit;
  // The inverted mask lists the layers the ray can hit: with bit 3 set in ignoreLayers, the ray
  // passes through layer 3. On a miss the line is drawn to the full rayDistance.
  if (!engine::Physics::Raycast(origin, direction, hit, rayDistance, ~ignoreLayers)) {
    if (line) line->SetPosition(1, origin + direction * rayDistance);
    ClearHighlight();
    return;
  }
  if (line) line->SetPosition(1, hit.point);
  engine::Collider* collider = hit.collider.Get();
  // An object without the target tag blocks the beam: the line ends on it, and a receiver behind
  // it is not reached.
  if (!collider || !collider->CompareTag(targetTag)) {
    ClearHighlight();
    return;
  }
  auto* receiver = collider->GetComponent<LightRecieverHandler>();
  if (!receiver) return;
  // The highlight changes only when the beam moves to a different receiver, so a steady beam does
  // not switch it off and on in each frame.
  if (receiver != lastHighlighted.Get()) {
    ClearHighlight();
    receiver->SetHighlight(true);
    lastHighlighted = receiver;
  }
  // This stands outside the test above, so the handler is told in each frame the beam rests on a
  // receiver, not just in the first.
  if (puzzleHandler) puzzleHandler->RegisterHit(receiver);
}

void TelescopeLightSource::Bind(engine::ClassBinder<TelescopeLightSource>& b) {
  using T = TelescopeLightSource;
  b.Field("rayDistance", &T::rayDistance)
      .Field("targetTag", &T::targetTag, {.names = engine::ContentName::Tag})
      .Field("rayEmitPoint", &T::rayEmitPoint)
      .Field("lineColor", &T::lineColor)
      .Field("lineWidth", &T::lineWidth)
      .Field("ignoreLayers", &T::ignoreLayers)
      .Field("rotationSpeed", &T::rotationSpeed)
      .Field("isEmitting", &T::isEmitting)
      .Field("horizontalInput", &T::horizontalInput)
      .Field("verticalInput", &T::verticalInput)
      .Method("EmitRaycast", &T::EmitRaycast)
      .Method("OnMoveUpPressed", &T::OnMoveUpPressed)
      .Method("OnMoveDownPressed", &T::OnMoveDownPressed)
      .Method("OnMoveLeftPressed", &T::OnMoveLeftPressed)
      .Method("OnMoveRightPressed", &T::OnMoveRightPressed)
      .Method("OnMoveUpReleased", &T::OnMoveUpReleased)
      .Method("OnMoveDownReleased", &T::OnMoveDownReleased)
      .Method("OnMoveLeftReleased", &T::OnMoveLeftReleased)
      .Method("OnMoveRightReleased", &T::OnMoveRightReleased);
}

}  // namespace game
