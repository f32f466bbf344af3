#pragma once
// ContainerPuzzleHandler: the judge of a set of block containers. When every container is full at
// once it is solved for good: a shot begins, the scene's completion event runs, and 3.5 s later
// every block that was ever lifted is put down and none can be lifted again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class BlockContainer;
class BlockHandler;

class ContainerPuzzleHandler : public engine::Script {
 public:
  static constexpr float kReleaseSeconds = 3.5f;
  static constexpr float kRetireSeconds = 0.5f;

  std::vector<engine::Ref<BlockContainer>> blockContainer;
  std::vector<engine::Ref<BlockHandler>> blockHandler;
  bool PuzzleCompletion = false;
  engine::SceneEvent<> OnCompletion;

  void CheckAllContainerFull();
  engine::Routine ReleaseBlocks();

  static void Bind(engine::ClassBinder<ContainerPuzzleHandler>& b);
};

}  // namespace game
