#pragma once
// LightReflectionCountainer: a group of receivers, lit while any one of them is touched: its
// light and glow show and its arc mover throws; the first check that finds none touched darkens it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Puzzles/Light/LightReciver.h"
#include "game/Puzzles/Light/ProjectileMover.h"

namespace game {

class LightReflectionPuzzleHandler;

class LightReflectionCountainer : public engine::Script {
 public:
  engine::Ref<LightReflectionPuzzleHandler> lightReflectionPuzzleHandler;
  std::vector<engine::Ref<LightReciver>> lightRecivers;
  engine::Ref<engine::GameObject> GlowParticles;
  bool hasCompleted = false;
  engine::Ref<engine::GameObject> lightEmitter;
  engine::Ref<ProjectileMover> projectileMover;

  // Re-evaluates the group; true while one of its receivers is lit.
  bool CheckPuzzleCompletion();

  static void Bind(engine::ClassBinder<LightReflectionCountainer>& b);
};

}  // namespace game
