#pragma once
// BlockContainer: a box that holds a fixed number of carried blocks of any kind. Blocks that come
// in are parented to its slot, whose child count is the load. After each accepted entry or exit
// it is busy for 1 s, which swallows the repeated messages of a block settling in (entries while
// busy are dropped, not queued).
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ContainerPuzzleHandler;

class BlockContainer : public engine::Script {
 public:
  static constexpr float kBusySeconds = 1.f;
  static constexpr float kTakeSeconds = 0.5f;

  engine::Ref<ContainerPuzzleHandler> containerPuzzleHandler;
  int blockCapcaity = 1;
  int currentLoad = 0;
  bool canContainerFull = false;
  engine::Ref<engine::Animator> blockAnim;
  engine::Ref<engine::Transform> parentTransform;
  engine::Ref<engine::GameObject> PressEffect;
  bool _isFlagActive = false;

  bool IsFlagActive() const { return _isFlagActive; }
  // Only a change from false to true acts: busy now, free again 1 s later.
  void SetIsFlagActive(bool on);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void CheckBlockContainerFull();

  static void Bind(engine::ClassBinder<BlockContainer>& b);

 private:
  engine::Routine ClearFlag();
  engine::Routine TakeBlock(engine::Ref<engine::Transform> block);
};

}  // namespace game
