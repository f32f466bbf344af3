#pragma once
// MemoryPuzzleManager: one stage of the memory bridge: how many safe tiles are held now, the
// spears a wrong tile fires, and the next group of tiles raised once both characters stand safe.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class MemoryPuzzleManager : public engine::Script {
 public:
  engine::Ref<engine::GameObject> _nextBridgeGroup;
  int countIndex = 0;
  std::vector<engine::Ref<engine::GameObject>> SpearsHolder;
  bool _nextbridgeEnable = false;

  void OnEnableNextBridge();
  void LaunchSpears();
  void ResetSpears();

  static void Bind(engine::ClassBinder<MemoryPuzzleManager>& b);
};

}  // namespace game
