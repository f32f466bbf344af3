#pragma once
// A polyline through points (world space, or the object's local space when useWorldSpace is off),
// with a width and a colour at each end.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 is refused with an error.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& p);
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  const Color& startColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  const Color& endColor() const { return endColor_; }
  void SetEndColor(const Color& c) { endColor_ = c; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }

  static void Bind(ClassBinder<LineRenderer>& b);

 private:
  std::vector<Vector3> positions_;
  float startWidth_ = 1.f;
  float endWidth_ = 1.f;
  Color startColor_{1, 1, 1, 1};
  Color endColor_{1, 1, 1, 1};
  bool useWorldSpace_ = true;
};

}  // namespace engine
