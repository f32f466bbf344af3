#pragma once
// SwapObjectOnTrigger: a floor plate of the sound puzzle. Stepping on lights it and, unless a
// swap runs anywhere (one game-wide lock), swaps its two hanging plates; the lock is held 2 s and
// let go however the swap ends, cut short included.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class SwapSoundPlateHandler;

class SwapObjectOnTrigger : public PuzzleComponent {
 public:
  static constexpr float kLockSeconds = 2.f;

  int triggerIndex = 0;
  engine::Ref<SwapSoundPlateHandler> swapSoundPlateHandler;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer;
  engine::Ref<engine::Material> orginalMaterial;
  engine::Ref<engine::Material> emissionMaterial;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;

  static void Bind(engine::ClassBinder<SwapObjectOnTrigger>& b);

 private:
  engine::Routine Swap();
  void SetMaterial(const engine::Ref<engine::Material>& material);
};

}  // namespace game
