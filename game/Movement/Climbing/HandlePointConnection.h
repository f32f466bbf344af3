#pragma once
// HandlePointConnection: links the grab points below it into a graph of neighbours. Each point
// links to every other point between `minDistance` and `maxDistance` away (both strict) in each
// of the eight graph directions whose angle window (±`validAngleRange`, no wrap at 0/360) holds
// the other point's offset in the first point's local axes. An authoring job like the rows:
// `updateConnections` appends links, `resetConnections` clears them; each clears its switch.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/Connection.h"
#include "game/Movement/Climbing/Point.h"

namespace game::Climbing {

class HandlePointConnection : public engine::Script {
 public:
  float maxDistance = 1.5f;
  float minDistance = 0.5f;
  bool updateConnections = false;
  bool resetConnections = false;
  std::vector<engine::Ref<Point>> allPoints;
  std::vector<engine::Vector3> availableDirections = std::vector<engine::Vector3>(8);
  float validAngleRange = 22.5f;

  // The graph directions in their fixed order: right, left, up, down and the four diagonals.
  static const std::array<engine::Vector3, 8>& Directions();

  bool IsDirectionValid(const engine::Vector3& targetDirection, const engine::Vector2& candidate) const;
  std::vector<Connection> GetAllConnections() const;

  void Update() override;

  static void Bind(engine::ClassBinder<HandlePointConnection>& b);

 private:
  void CollectPoints();
  void LinkPoints();
  void RefreshDrawer();
  static bool ContainsConnection(const std::vector<Connection>& list, const Point* a, const Point* b);
};

}  // namespace game::Climbing
