/*
 * Decides what happens when a character steps on a tile of the bridge. A wrong tile launches the
 * manager's spears and schedules their reset; a correct one is counted in the manager's countIndex
 * and plays its particle. When the count reaches kBothPlayers, the next bridge is enabled. Leaving
 * a counted tile takes the count back and, until that bridge is enabled, resets the particle too.
 */
#include "game/Puzzles/Mechanical/MemoryPuzzleBridgeTrigger.h"

#include "engine/core/Log.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Puzzles/Mechanical/MemoryPuzzleManager.h"

namespace game {

void MemoryPuzzleBridgeTrigger::Start() { audioSource = GetComponent<engine::AudioSource>(); }

void MemoryPuzzleBridgeTrigger::PerformAction(engine::GameObject* player) {
  StartCoroutine(Step(engine::Ref<engine::GameObject>(player)));
}

engine::Routine MemoryPuzzleBridgeTrigger::Step(engine::Ref<engine::GameObject> player) {
  // An exit lowers the count at once while an entry waits a frame, so stepping between two correct
  // tiles within one frame does not count the player twice.
  co_await engine::NextFrame();
  if (!memoryPuzzleManager) co_return;
  if (!_isCorrectWay) {
    memoryPuzzleManager->LaunchSpears();
    StartCoroutine(ResetSpears());
    co_return;
  }
  // A tile counts one player; a second one stepping on it adds nothing.
  if (_isTrigger) co_return;
  _currentPlayer = player;
  _isTrigger = true;
  ++memoryPuzzleManager->countIndex;
  if (!_playParticleRoutine.IsRunning()) _playParticleRoutine = StartCoroutine(PlayParticle());
  if (memoryPuzzleManager->countIndex == kBothPlayers) {
    memoryPuzzleManager->_nextbridgeEnable = true;
    memoryPuzzleManager->OnEnableNextBridge();
  }
}

engine::Routine MemoryPuzzleBridgeTrigger::ResetSpears() {
  co_await engine::WaitForSeconds(kSpearResetSeconds);
  if (memoryPuzzleManager) memoryPuzzleManager->ResetSpears();
}

engine::Routine MemoryPuzzleBridgeTrigger::PlayParticle() {
  // The flag stays set after the pause, so a further call leaves the held particle as it is.
  if (_isPlayingCorrectWayParticle) co_return;
  _isPlayingCorrectWayParticle = true;
  if (_correctWayParticle) _correctWayParticle->Play();
  co_await engine::WaitForSecondsRealtime(_timeToPauseParticle);
  if (_correctWayParticle) _correctWayParticle->Pause();
  _playParticleRoutine = {};
}

void MemoryPuzzleBridgeTrigger::PerformActionOnTriggerExit(engine::GameObject* player) {
  // Only the player who was counted on entry can release the tile.
  if (!_isTrigger || !player || _currentPlayer.Get() != player) return;
  _isTrigger = false;
  _currentPlayer.Reset();
  if (memoryPuzzleManager) --memoryPuzzleManager->countIndex;
  // Comes after the decrement: the count stays right, while the particle is left alone once the
  // next bridge is enabled.
  if (memoryPuzzleManager && memoryPuzzleManager->_nextbridgeEnable) return;
  // A pause still pending would otherwise freeze the particle after the Play below.
  if (_playParticleRoutine) StopCoroutine(_playParticleRoutine);
  _playParticleRoutine = {};
  if (_correctWayParticle) _correctWayParticle->Play();
  _isPlayingCorrectWayParticle = false;
}

void MemoryPuzzleBridgeTrigger::OnPlayPlateformStartSound() {
  AudioManager* audio = AudioManager::Instance.Get();
  engine::AudioClip* clip = audio ? audio->GetAudioClip("platform_stop") : nullptr;
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

void MemoryPuzzleBridgeTrigger::ExitParticle(engine::ParticleSystem* particle) {
  if (memoryPuzzleManager && memoryPuzzleManager->_nextbridgeEnable) return;
  engine::Log::Info("2");
  if (particle) particle->Play();
  _isPlayingCorrectWayParticle = false;
}

void MemoryPuzzleBridgeTrigger::Bind(engine::ClassBinder<MemoryPuzzleBridgeTrigger>& b) {
  using M = MemoryPuzzleBridgeTrigger;
  BindInteractive(b);
  b.Field("_isCorrectWay", &M::_isCorrectWay)
      .Field("memoryPuzzleManager", &M::memoryPuzzleManager)
      .Field("_correctWayParticle", &M::_correctWayParticle)
      .Field("_timeToPauseParticle", &M::_timeToPauseParticle)
      .Method("OnPlayPlateformStartSound", &M::OnPlayPlateformStartSound);
}

}  // namespace game
