#pragma once
// MemoryPuzzleBridgeTrigger: one tile of the memory bridge. A wrong tile fires every spear of its
// stage (and resets them 2 s later), each time it is stepped on. A safe tile counts the first
// player on it once, pauses its glow 1 s (real time) after the step, and when both characters
// stand safe the stage raises its next group.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/ParticleSystem.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class MemoryPuzzleManager;

class MemoryPuzzleBridgeTrigger : public PuzzleComponent {
 public:
  static constexpr int kBothPlayers = 2;
  static constexpr float kSpearResetSeconds = 2.f;

  bool _isCorrectWay = false;
  bool _isTrigger = false;
  engine::Ref<engine::GameObject> _currentPlayer;
  engine::Ref<MemoryPuzzleManager> memoryPuzzleManager;
  engine::Ref<engine::ParticleSystem> _correctWayParticle;
  float _timeToPauseParticle = 1.f;
  bool _isPlayingCorrectWayParticle = false;
  engine::Coroutine _playParticleRoutine;
  engine::Ref<engine::AudioSource> audioSource;

  void Start() override;
  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override { PerformActionOnTriggerExit(player); }
  void PerformActionOnTriggerExit(engine::GameObject* player);
  void OnPlayPlateformStartSound();
  void ExitParticle(engine::ParticleSystem* particle);

  static void Bind(engine::ClassBinder<MemoryPuzzleBridgeTrigger>& b);

 private:
  engine::Routine Step(engine::Ref<engine::GameObject> player);
  engine::Routine ResetSpears();
  engine::Routine PlayParticle();
};

}  // namespace game
