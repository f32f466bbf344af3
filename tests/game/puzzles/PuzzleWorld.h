/*
 * Sets up the world that the puzzle tests share, on top of TriggerWorld. The constructor fills in
 * the data of both players, wakes the audio, links hub, level handler, level and exit into one
 * chain, then lets a second pass, so a test body starts in a settled world. Tests steer characters
 * through Hold and read results back from the exit object, the playing clips and the recorded
 * analytics events. A fixture derived from this one runs its own constructor after all of that.
 */
#pragma once
// A gameplay hub with both characters (controllers, inputs), a sound player that knows the puzzle
// sounds, and a current level with its completion trigger, at level index `kLevelIndex`.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/device/Analytics.h"
#include "engine/device/DesignAnalytics.h"
#include "engine/input/Input.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "tests/game/triggers/TriggerFixture.h"

namespace game {

class PuzzleWorld : public TriggerWorld {
 protected:
  static constexpr int kLevelIndex = 3;

  PuzzleWorld() {
    // The pairs carry pointers to the player data, so the assignments reach the shared records and
    // not copies.
    for (auto [player, data] : {std::pair{p1, &players->player1Data}, std::pair{p2, &players->player2Data}}) {
      data->controller = player->AddComponent<engine::CharacterController>();
      // One component serves as both controller and motor.
      data->motor = data->controller;
      // An input already on the character is reused, since a second one would leave it unclear
      // which of the two is read.
      data->input = player->GetComponent<engine::CharacterInput>();
      if (!data->input) data->input = player->AddComponent<engine::CharacterInput>();
    }
    // Each character reads its own axes, as in the levels.
    players->player1Data.input->horizontalInput() = engine::NamedInput("P1H", "P1H", "P1H");
    players->player1Data.input->verticalInput() = engine::NamedInput("P1V", "P1V", "P1V");
    players->player2Data.input->horizontalInput() = engine::NamedInput("P2H", "P2H", "P2H");
    players->player2Data.input->verticalInput() = engine::NamedInput("P2V", "P2V", "P2V");
    MakeAudio();
    auto* loaderObject = Create("Levels");
    loader = loaderObject->AddComponent<GameplayLevelsHandler>();
    loader->currentLevelIndex = kLevelIndex;
    auto* levelObject = Create("Level", loaderObject->transform());
    level = levelObject->AddComponent<LevelHandler>();
    exit = Create("Exit", levelObject->transform());
    // The exit starts shut, so finding it active tells a test that a puzzle opened it.
    exit->SetActive(false);
    level->levelCompletionTrigger = exit;
    loader->currentLevelHandler = level;
    hub->gameplayLevelsHandler = loader;
    RunFor(1.0);  // past the switch debounce
  }

  // The object is switched off while the sources and clips are added, so the manager wakes with
  // all of them in place. Clips added later do not get into its dictionary by themselves; a
  // fixture that adds some has to refresh it.
  void MakeAudio() {
    auto* go = Create("Audio");
    go->SetActive(false);
    audio = go->AddComponent<AudioManager>();
    audio->masterAudioSource = go->AddComponent<engine::AudioSource>();
    audio->musicAudioSource = go->AddComponent<engine::AudioSource>();
    audio->soundAudioSource = go->AddComponent<engine::AudioSource>();
    audio->voiceoverAudioSource = go->AddComponent<engine::AudioSource>();
    for (const char* name : {"bridge_open", "bridge_close", "crane_rotate", "Mirror Rotate", "Door_Open", "Door_Close",
                             "Pressure_Plate", "universal_grab"})
      audio->audioClips.emplace_back(engine::AudioClip::Create(name, 0.4f));
    go->SetActive(true);
  }

  // The clips the Sound source plays now.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (auto* clip : audio->GetSource(AudioSourceType::Sound)->playingClips()) names.push_back(clip->name());
    return names;
  }
  bool Sounds(const std::string& name) const {
    for (const auto& n : Sounding())
      if (n == name) return true;
    return false;
  }

  // How often the milestone "Level_<n><objective>" went out as a funnel interaction and a progression.
  static int Milestones(const std::string& full) {
    int funnel = 0;
    // Only "ui_interaction" events are counted. The text may stand anywhere in the description, so
    // a longer name containing `full` counts as well.
    for (const auto& e : engine::Analytics::events())
      if (e.name == "ui_interaction" && engine::Analytics::Describe(e).find(full) != std::string::npos) ++funnel;
    return funnel;
  }

  // `axis` is "H" or "V", which makes names such as "P2H", matching the inputs set in the
  // constructor. A player other than p2 is taken as player 1. The value is set once here and not
  // cleared.
  void Hold(engine::GameObject* player, const char* axis, float value) {
    engine::Input::SetAxis(std::string(player == p2 ? "P2" : "P1") + axis, value);
  }

  GameplayLevelsHandler* loader = nullptr;
  LevelHandler* level = nullptr;
  engine::GameObject* exit = nullptr;
  AudioManager* audio = nullptr;
};

}  // namespace game
