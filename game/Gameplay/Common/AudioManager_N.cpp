/*
 * Keeps one manager across scene loads, indexes its clip records by id and can find or stop the
 * source of a type. Awake settles which manager stays before it builds the index, so a duplicate
 * never fills its own.
 */
#include "game/Gameplay/Common/AudioManager_N.h"

namespace game {

engine::Ref<AudioManager_N> AudioManager_N::Instance;

void AudioManager_N::Bind(engine::ClassBinder<AudioManager_N>& b) {
  b.Field("masterAudioSource", &AudioManager_N::masterAudioSource)
      .Field("musicAudioSource", &AudioManager_N::musicAudioSource)
      .Field("soundAudioSource", &AudioManager_N::soundAudioSource)
      .Field("voiceoverAudioSource", &AudioManager_N::voiceoverAudioSource)
      .Field("audioClipData", &AudioManager_N::audioClipData);
}

void AudioManager_N::Awake() {
  if (Instance) {
    // The return matters as much as the Destroy: without it the duplicate would go on to replace
    // Instance.
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  for (const auto& record : audioClipData)
    if (record) clipDictionary.try_emplace(record->clipId, record);
}

// Gives no warning for an unset source, so callers have to test the result, as StopClip does.
engine::AudioSource* AudioManager_N::GetAudioSource(AudioSourceType sourceType) const {
  switch (sourceType) {
    case AudioSourceType::Master: return masterAudioSource.Get();
    case AudioSourceType::Music: return musicAudioSource.Get();
    case AudioSourceType::Sound: return soundAudioSource.Get();
    case AudioSourceType::Voiceover: return voiceoverAudioSource.Get();
  }
  return nullptr;
}

void AudioManager_N::StopClip(AudioSourceType sourceType) {
  engine::AudioSource* source = GetAudioSource(sourceType);
  if (!source) return;
  source->Stop();
  source->SetVolume(1);
  source->SetPitch(1);
}

}  // namespace game
