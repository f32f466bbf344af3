#pragma once
// A sound manager as the scenes make it: its four sources on its own object, its clip list and,
// when given, the mixer with the two groups scenes route their sources to. The fields are scene
// data, so they are set before the manager wakes.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Common/AudioManager.h"

namespace common_test {

inline game::AudioManager* MakeAudioManager(engine::GameObject* go, const std::vector<engine::AudioClip*>& clips,
                                            engine::AudioMixer* mixer = nullptr) {
  go->SetActive(false);
  auto* audio = go->AddComponent<game::AudioManager>();
  audio->masterAudioSource = go->AddComponent<engine::AudioSource>();
  audio->musicAudioSource = go->AddComponent<engine::AudioSource>();
  audio->soundAudioSource = go->AddComponent<engine::AudioSource>();
  audio->voiceoverAudioSource = go->AddComponent<engine::AudioSource>();
  if (mixer) {
    audio->audioMixer = mixer;
    audio->sound = mixer->FindGroup("Sound");
    audio->music = mixer->FindGroup("Music");
  }
  for (engine::AudioClip* c : clips) audio->audioClips.emplace_back(c);
  go->SetActive(true);
  return audio;
}

}  // namespace common_test
