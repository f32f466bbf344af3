#pragma once
// CheckTargetedOilPipe: the tag of a pushable pipe piece, read by the sockets.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Mechanical/TargetedOilPipe.h"

namespace game {

class CheckTargetedOilPipe : public engine::Script {
 public:
  TargetedOilPipe targetedOilPipe = TargetedOilPipe::Pipe_1;

  static void Bind(engine::ClassBinder<CheckTargetedOilPipe>& b) {
    b.Field("targetedOilPipe", &CheckTargetedOilPipe::targetedOilPipe);
  }
};

}  // namespace game
