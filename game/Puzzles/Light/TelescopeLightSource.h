#pragma once
// TelescopeLightSource: a telescope's beam and aim. The pad's buttons set the two inputs; while
// emitting, one straight ray lights the receiver it meets and registers the hit with the puzzle.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/LineRenderer.h"

namespace game {

class LightRecieverHandler;
class TelescopePuzzleHandler;

class TelescopeLightSource : public engine::Script {
 public:
  float rayDistance = 10.f;
  std::string targetTag = "LightReceiver";
  engine::Ref<engine::Transform> rayEmitPoint;
  engine::Color lineColor{1.f, 0.92156863f, 0.015686275f, 1.f};
  float lineWidth = 0.02f;
  int ignoreLayers = 0;
  float rotationSpeed = 50.f;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<LightRecieverHandler> lastHighlighted;
  bool isEmitting = false;
  float horizontalInput = 0.f;
  float verticalInput = 0.f;
  engine::Ref<TelescopePuzzleHandler> puzzleHandler;

  void Start() override;
  void Update() override;
  void EmitRaycast(bool enable);
  void OnMoveUpPressed() { verticalInput = 1.f; }
  void OnMoveDownPressed() { verticalInput = -1.f; }
  void OnMoveLeftPressed() { horizontalInput = -1.f; }
  void OnMoveRightPressed() { horizontalInput = 1.f; }
  void OnMoveUpReleased() { verticalInput = 0.f; }
  void OnMoveDownReleased() { verticalInput = 0.f; }
  void OnMoveLeftReleased() { horizontalInput = 0.f; }
  void OnMoveRightReleased() { horizontalInput = 0.f; }

  static void Bind(engine::ClassBinder<TelescopeLightSource>& b);

 private:
  void Trace();
  void ClearHighlight();
};

}  // namespace game
