/*
 * Point storage for a line, with index checks that log and carry on instead of throwing, plus the
 * binding of its fields.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"

namespace engine {

// Negative counts become 0 before the cast, which would otherwise turn -1 into a huge size.
// Growing keeps the existing points; shrinking drops the last ones.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(count < 0 ? 0 : count), Vector3(0, 0, 0)); }

Vector3 LineRenderer::GetPosition(int index) const {
  // With 3 points, index 3 logs the range 0..2 and returns the origin, which looks the same as a
  // real point there.
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer '{0}': point {1} is outside 0..{2}", name(), index, positionCount() - 1);
    return Vector3(0, 0, 0);
  }
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer '{0}': point {1} is outside 0..{2}", name(), index, positionCount() - 1);
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

void LineRenderer::Bind(ClassBinder<LineRenderer>& b) {
  b.Base<Renderer>();
  b.Field("positions", &LineRenderer::positions_);
  b.Field("startWidth", &LineRenderer::startWidth_);
  b.Field("endWidth", &LineRenderer::endWidth_);
  b.Field("startColor", &LineRenderer::startColor_);
  b.Field("endColor", &LineRenderer::endColor_);
  b.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
}

}  // namespace engine
