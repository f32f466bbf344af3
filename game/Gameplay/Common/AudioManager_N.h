#pragma once
// A second sound manager over clip records; no game code calls it. The first one to wake is the
// persistent Instance (later ones remove their own object); records are indexed by clipId, the
// first record of an id winning.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Common/AudioClipDataSO.h"
#include "game/Gameplay/Common/AudioSourceType.h"

namespace game {

class AudioManager_N : public engine::Script {
 public:
  static engine::Ref<AudioManager_N> Instance;

  engine::Ref<engine::AudioSource> masterAudioSource;
  engine::Ref<engine::AudioSource> musicAudioSource;
  engine::Ref<engine::AudioSource> soundAudioSource;
  engine::Ref<engine::AudioSource> voiceoverAudioSource;
  std::vector<engine::Ref<AudioClipDataSO>> audioClipData;
  std::unordered_map<std::string, engine::Ref<AudioClipDataSO>> clipDictionary;

  void Awake() override;

  // Stops the source and sets its volume and pitch back to 1.
  void StopClip(AudioSourceType sourceType);
  // None for a value outside the four types.
  engine::AudioSource* GetAudioSource(AudioSourceType sourceType) const;

  static void Bind(engine::ClassBinder<AudioManager_N>& b);
};

}  // namespace game
