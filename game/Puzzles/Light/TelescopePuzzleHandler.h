#pragma once
// TelescopePuzzleHandler: the telescope puzzle. Every frame it asks whether each activated
// receiver was hit since the last frame, then forgets the hits, so a receiver counts only while a
// beam keeps touching it. Solved once: all receivers glow, the telescopes go dark and the level's
// completion runs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace game {

class LightRecieverHandler;
class PuzzleLevelCompletion;
class TelescopeTriggerHandler;

class TelescopePuzzleHandler : public engine::Script {
 public:
  engine::Ref<PuzzleLevelCompletion> puzzlecompletion;
  std::vector<engine::Ref<TelescopeTriggerHandler>> triggers;
  std::vector<engine::Ref<LightRecieverHandler>> receivers;
  engine::SceneEvent<> onPuzzleComplete;
  bool puzzleComplete = false;

  void Start() override;
  void Update() override;
  void RegisterHit(LightRecieverHandler* receiver);

  static void Bind(engine::ClassBinder<TelescopePuzzleHandler>& b);

 private:
  void Complete();
};

}  // namespace game
