#pragma once
// HandlePoints: the row of grab points of one ledge (or pole, or landing spot), on a child of
// that object; the points are its own children.
//
// The row is authored, not built at run time: switching on `createIndicators` makes the two end
// points, `updatePoints` fills the row between them every `posInterval` (pulling the right end back
// onto the last step), `deleteAll` removes every point. Each job runs in the next frame step
// (also when a scene file is edited with the authoring command) and clears its switch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/Point.h"
#include "game/Movement/Climbing/PointType.h"

namespace game::Climbing {

class HandlePoints : public engine::Script {
 public:
  static constexpr const char* kPointTemplate = "Climbing/GPoint";
  static constexpr const char* kPointName = "GPoint";

  PointType pointType = PointType::Ledge;
  engine::Ref<engine::GameObject> pointPrefab;
  float posInterval = 0.5f;
  bool deleteAll = false;
  bool createIndicators = false;
  bool updatePoints = false;
  engine::Ref<Point> furthestLeft;
  engine::Ref<Point> furthestRight;
  std::vector<engine::Ref<Point>> pointsInOrder;

  // The point of the row nearest `playerPos`; the first of equals; none for an empty row.
  Point* GetClosestPoint(const engine::Vector3& playerPos) const;

  void Update() override;

  static void Bind(engine::ClassBinder<HandlePoints>& b);

 private:
  void LoadPrefab();
  void CreateIndicators();
  void UpdatePoints();
  void DeletePoints();
  Point* MakePoint(const engine::Vector3& position, const engine::Quaternion& rotation);
};

}  // namespace game::Climbing
