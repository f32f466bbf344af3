#pragma once
// The hub with two characters that can take part in long interactions (controller, input and an
// animator with the push and pulley parameters each), an audio manager that knows the crank
// sound, and helpers to hold a player's stick and step physics exactly.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "tests/game/triggers/TriggerFixture.h"

namespace game {

// Counts physics steps.
class StepCounter : public engine::Script {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

inline constexpr const char* kCharacterAnimator = R"({
  "parameters": [{"name": "InputVertical", "type": "Float"}, {"name": "InputHorizontal", "type": "Float"},
                 {"name": "InputMagnitude", "type": "Float"}, {"name": "IsGrounded", "type": "Bool"},
                 {"name": "PullyEnd", "type": "Trigger"}],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true}, {"name": "CraneStartPushAndPull", "length": 1, "loop": true},
    {"name": "StopPushAndPull", "length": 0.5}, {"name": "LadderPully", "length": 1, "loop": true},
    {"name": "StartPushAndPull", "length": 1}, {"name": "Falling", "length": 1, "loop": true}]}]})";

class MovementWorld : public TriggerWorld {
 protected:
  MovementWorld() {
    int i = 0;
    for (auto [player, data] : {std::pair{p1, &players->player1Data}, std::pair{p2, &players->player2Data}}) {
      data->controller = player->AddComponent<engine::CharacterController>();
      data->input = player->AddComponent<engine::CharacterInput>();
      std::string axis = i++ == 0 ? "P1" : "P2";
      data->input->verticalInput() = engine::NamedInput(axis + "Vertical", axis + "Vertical", axis + "Vertical");
      data->input->horizontalInput() = engine::NamedInput(axis + "Horizontal", axis + "Horizontal", axis + "Horizontal");
      auto* animator = player->AddComponent<engine::Animator>();
      animator->SetController(engine::AnimatorController::FromText(kCharacterAnimator, "Character"));
    }
    auto* audioObject = Create("Audio");
    audioObject->SetActive(false);
    audio = audioObject->AddComponent<AudioManager>();
    audio->masterAudioSource = audioObject->AddComponent<engine::AudioSource>();
    audio->musicAudioSource = audioObject->AddComponent<engine::AudioSource>();
    audio->soundAudioSource = audioObject->AddComponent<engine::AudioSource>();
    audio->voiceoverAudioSource = audioObject->AddComponent<engine::AudioSource>();
    crane = engine::AudioClip::Create("crane_rotate", 2.f);
    audio->audioClips.emplace_back(crane);
    audioObject->SetActive(true);
    counter = Create("Steps")->AddComponent<StepCounter>();
    RunFor(1.0);  // past the switch debounce
  }

  // Holds player 1's (or 2's) stick; the axis reaches the value after at most 1/3 s.
  static void Stick(int player, float vertical, float horizontal = 0.f) {
    std::string p = player == 1 ? "P1" : "P2";
    engine::Input::SetAxis(p + "Vertical", vertical);
    engine::Input::SetAxis(p + "Horizontal", horizontal);
  }

  engine::Animator* AnimatorOf(engine::GameObject* player) const { return player->GetComponent<engine::Animator>(); }
  bool CranePlays() const {
    engine::AudioSource* s = audio->GetSource(AudioSourceType::Sound);
    for (auto* clip : s->playingClips())
      if (clip == crane) return true;
    return false;
  }
  float SoundVolume() const { return audio->GetSource(AudioSourceType::Sound)->volume(); }

  // Runs until the next physics step has run, and returns.
  void NextPhysicsStep() {
    int before = counter->steps;
    RunUntil([&] { return counter->steps > before; }, 1.0);
  }

  AudioManager* audio = nullptr;
  engine::AudioClip* crane = nullptr;
  StepCounter* counter = nullptr;
};

}  // namespace game
