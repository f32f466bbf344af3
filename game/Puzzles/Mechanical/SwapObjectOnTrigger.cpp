#include "game/Puzzles/Mechanical/SwapObjectOnTrigger.h"

#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/Mechanical/SwapSoundPlateHandler.h"

namespace game {

namespace {

// Lets the game-wide swap lock go when the swap routine ends, also when it is stopped before its
// wait is over (its plate switched off or destroyed, as a restart does): a lock left set would
// leave every plate of the game dead.
struct SwapLock {
  SwapLock() { AppConstant::IsSwapingComplete = true; }
  ~SwapLock() { AppConstant::IsSwapingComplete = false; }
  SwapLock(const SwapLock&) = delete;
  SwapLock& operator=(const SwapLock&) = delete;
};

}  // namespace

void SwapObjectOnTrigger::PerformAction(engine::GameObject*) {
  if (!AppConstant::IsSwapingComplete) StartCoroutine(Swap());
  SetMaterial(emissionMaterial);
}

void SwapObjectOnTrigger::PerformActionOnExit(engine::GameObject*) { SetMaterial(orginalMaterial); }

engine::Routine SwapObjectOnTrigger::Swap() {
  SwapLock lock;
  if (swapSoundPlateHandler) swapSoundPlateHandler->SwapObjects(triggerIndex);
  co_await engine::WaitForSeconds(kLockSeconds);
}

void SwapObjectOnTrigger::SetMaterial(const engine::Ref<engine::Material>& material) {
  for (const auto& r : meshRenderer)
    if (r) r->SetMaterial(material.Get());
}

void SwapObjectOnTrigger::Bind(engine::ClassBinder<SwapObjectOnTrigger>& b) {
  using S = SwapObjectOnTrigger;
  BindInteractive(b);
  b.Field("triggerIndex", &S::triggerIndex)
      .Field("swapSoundPlateHandler", &S::swapSoundPlateHandler)
      .Field("meshRenderer", &S::meshRenderer)
      .Field("orginalMaterial", &S::orginalMaterial)
      .Field("emissionMaterial", &S::emissionMaterial);
}

}  // namespace game
