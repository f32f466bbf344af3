/*
 * Turns a clip name into a clip through an index, picks one of four sources by type and plays the
 * clip there. PlaySound starts it at once, while PlayBGSound and FadeAudioSource hand the source
 * to a routine that moves the volume frame by frame. Awake has to run first, because it fills the
 * index the lookups use. A missing clip or source ends a play, fade or stop call before the source
 * is changed.
 */
#include "game/Gameplay/Common/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

engine::Ref<AudioManager> AudioManager::Instance;

void AudioManager::Bind(engine::ClassBinder<AudioManager>& b) {
  b.Field("masterAudioSource", &AudioManager::masterAudioSource)
      .Field("musicAudioSource", &AudioManager::musicAudioSource)
      .Field("soundAudioSource", &AudioManager::soundAudioSource)
      .Field("voiceoverAudioSource", &AudioManager::voiceoverAudioSource)
      .Field("audioMixer", &AudioManager::audioMixer)
      .Field("sound", &AudioManager::sound)
      .Field("music", &AudioManager::music)
      .Field("audioClips", &AudioManager::audioClips);
}

void AudioManager::Awake() {
  // A later manager stays as it is and builds no index.
  if (Instance) return;
  Instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  // Empty list entries are skipped, and try_emplace leaves an existing entry alone, so list order
  // decides between clips of the same name.
  for (const auto& clip : audioClips)
    if (clip) audioClipDictionary.try_emplace(clip->name(), clip);
}

engine::AudioSource* AudioManager::GetSource(AudioSourceType sourceType) const {
  // Pointing at the member instead of copying it lets one check and one warning serve all four
  // types. It stays null for a number outside the enum, such as a cast 7, which returns none
  // without a warning.
  const engine::Ref<engine::AudioSource>* field = nullptr;
  switch (sourceType) {
    case AudioSourceType::Master: field = &masterAudioSource; break;
    case AudioSourceType::Music: field = &musicAudioSource; break;
    case AudioSourceType::Sound: field = &soundAudioSource; break;
    case AudioSourceType::Voiceover: field = &voiceoverAudioSource; break;
  }
  if (!field) return nullptr;
  if (!*field) engine::Log::Warning("[AudioManager] No audio source set for source type {0}", static_cast<int>(sourceType));
  return field->Get();
}

engine::AudioClip* AudioManager::GetAudioClip(const std::string& clipName) const {
  auto it = audioClipDictionary.find(clipName);
  return it == audioClipDictionary.end() ? nullptr : it->second.Get();
}

// Looks the clip up without a warning, so a length of 0 can also mean that the name is unknown.
float AudioManager::GetClipLength(const std::string& clipName) const {
  engine::AudioClip* clip = GetAudioClip(clipName);
  return clip ? clip->length() : 0.f;
}

engine::AudioClip* AudioManager::FindOrWarn(const std::string& clipName) const {
  engine::AudioClip* clip = GetAudioClip(clipName);
  if (!clip) engine::Log::Warning("Audio clip with name " + clipName + " not found.");
  return clip;
}

void AudioManager::PlaySound(const std::string& clipName, AudioSourceType sourceType, bool canRepeat, float volume,
                             float pitch) {
  engine::AudioClip* clip = FindOrWarn(clipName);
  if (!clip) return;
  engine::AudioSource* source = GetSource(sourceType);
  if (!source) return;
  // Music becomes the source's own clip; the other types go through PlayOneShot, which leaves the
  // source's clip as it is.
  if (sourceType == AudioSourceType::Music) PlayMusicClip(source, clip);
  else PlayClip(source, clip, canRepeat);
  source->SetVolume(volume);
  source->SetPitch(pitch);
}

void AudioManager::PlayClip(engine::AudioSource* source, engine::AudioClip* clip, bool canRepeat) {
  if (!source || !clip) return;
  if (canRepeat && source->isPlaying()) return;
  source->PlayOneShot(clip);
}

// The loop flag is not touched here, so the source keeps the one it had, for example from an
// earlier PlayBGSound.
void AudioManager::PlayMusicClip(engine::AudioSource* source, engine::AudioClip* clip) {
  if (!source || !clip) return;
  source->SetClip(clip);
  source->Play();
}

void AudioManager::PlayBGSound(const std::string& clipName, AudioSourceType sourceType, bool canRepeat,
                               float targetVolume, float pitch) {
  engine::AudioClip* clip = FindOrWarn(clipName);
  if (!clip) return;
  engine::AudioSource* source = GetSource(sourceType);
  if (!source) return;
  StartCoroutine(PlayAndFadeVolume(source, clip, canRepeat, targetVolume, pitch));
}

// Takes references rather than raw pointers because the routine outlives the call that started it,
// and the source may be gone after a wait.
engine::Routine AudioManager::PlayAndFadeVolume(engine::Ref<engine::AudioSource> source,
                                                engine::Ref<engine::AudioClip> clip, bool loop, float targetVolume,
                                                float pitch) {
  source->SetVolume(0);
  source->SetPitch(pitch);
  source->SetClip(clip.Get());
  source->SetLoop(loop);
  source->Play();
  float elapsed = 0;
  while (elapsed < kFadeSeconds) {
    co_await engine::NextFrame();
    // Checked after each wait, before the source is used again; a source lost during the fade ends
    // the routine quietly.
    if (!source) co_return;
    elapsed += engine::Time::deltaTime();
    // With a target of 0.8 and 0.25 s elapsed the volume is 0.2. The min stops a long last frame
    // from going past the target.
    source->SetVolume(targetVolume * std::min(1.f, elapsed / kFadeSeconds));
  }
  source->SetVolume(targetVolume);
}

void AudioManager::FadeAudioSource(AudioSourceType sourceType, float targetVolume) {
  engine::AudioSource* source = GetSource(sourceType);
  if (!source) return;
  StartCoroutine(FadeValoume(source, targetVolume));
}

// Blends from the volume the source has when the routine begins, so it fades up or down alike:
// from 1 to 0.2, half-way gives 1 - 0.8 * 0.5 = 0.6.
engine::Routine AudioManager::FadeValoume(engine::Ref<engine::AudioSource> source, float targetVolume) {
  const float start = source->volume();
  float elapsed = 0;
  while (elapsed < kFadeSeconds) {
    co_await engine::NextFrame();
    if (!source) co_return;
    elapsed += engine::Time::deltaTime();
    source->SetVolume(start + (targetVolume - start) * std::min(1.f, elapsed / kFadeSeconds));
  }
  source->SetVolume(targetVolume);
}

void AudioManager::AudioSourceStop(AudioSourceType sourceType) {
  engine::AudioSource* source = GetSource(sourceType);
  if (!source) return;
  source->Stop();
  source->SetVolume(1);
  source->SetPitch(1);
}

}  // namespace game
