/*
 * Start launches one endless coroutine that walks _particleEffects in order and uses the same
 * index to find the partner in _deathCollider. Each flame is lit, told to stop looping and then
 * stopped before the next one begins. A single delay value spaces all these stages.
 */
#include "game/Puzzles/Mechanical/SequentialParticleActivator.h"

#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

engine::ParticleSystem* SystemOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void SequentialParticleActivator::Start() { StartCoroutine(Loop()); }

void SequentialParticleActivator::SetCollider(size_t i, bool on) {
  // The collider list may be shorter than the flame list or have empty slots; such a flame burns
  // without a collider.
  if (i < _deathCollider.size() && _deathCollider[i]) _deathCollider[i]->SetEnabled(on);
}

// With two flames and a delay of 1 s, flame 0 lights at 1 s, stops looping at 2 s and goes out
// with its collider at 3 s; flame 1 lights at 4 s, and the next round lights flame 0 at 8 s.
engine::Routine SequentialParticleActivator::Loop() {
  while (true) {
    size_t i = 0;
    // This wait also keeps an empty list from spinning the outer loop without ever yielding.
    co_await engine::WaitForSeconds(delay);
    while (i < _particleEffects.size()) {
      engine::ParticleSystem* flame = SystemOf(_particleEffects[i]);
      if (flame) {
        flame->SetLooping(true);
        flame->Play();
        SetCollider(i, true);
      }
      co_await engine::WaitForSeconds(delay);
      // Looked up afresh after each wait, since the object may have gone meanwhile. An entry
      // without a system skips the middle wait.
      if ((flame = SystemOf(_particleEffects[i]))) {
        flame->SetLooping(false);
        co_await engine::WaitForSeconds(delay);
        if ((flame = SystemOf(_particleEffects[i]))) flame->Stop();
      }
      SetCollider(i, false);
      ++i;
      co_await engine::WaitForSeconds(delay);
    }
  }
}

void SequentialParticleActivator::Bind(engine::ClassBinder<SequentialParticleActivator>& b) {
  using S = SequentialParticleActivator;
  b.Field("_particleEffects", &S::_particleEffects).Field("_deathCollider", &S::_deathCollider).Field("delay", &S::delay);
}

}  // namespace game
