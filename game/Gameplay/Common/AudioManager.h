#pragma once
// AudioManager: plays every sound of the game by clip name on one of four sources.
//
// Guarantees: a name the clip index lacks warns and plays nothing; the first clip of a name wins.
// Music replaces what the music source plays; on the other sources a one-shot sounds over what
// plays, or, with canRepeat set, only on a silent source. Volume and pitch are settings of the
// whole source, so they also reach one-shots already sounding. Fades run 1 s of scaled time
// (they stand still while the game is paused) as routines on the manager; fades of one source
// may overlap and each writes its own value every frame.
// Data: the four sources, the mixer and the two groups scenes route their sources to, the clip
// list (scene data) and the index by name built when the first manager wakes.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Common/AudioSourceType.h"

namespace game {

class AudioManager : public engine::Script {
 public:
  static constexpr float kFadeSeconds = 1.f;

  static engine::Ref<AudioManager> Instance;

  engine::Ref<engine::AudioSource> masterAudioSource;
  engine::Ref<engine::AudioSource> musicAudioSource;
  engine::Ref<engine::AudioSource> soundAudioSource;
  engine::Ref<engine::AudioSource> voiceoverAudioSource;
  engine::Ref<engine::AudioMixer> audioMixer;
  engine::Ref<engine::AudioMixerGroup> sound;
  engine::Ref<engine::AudioMixerGroup> music;
  std::vector<engine::Ref<engine::AudioClip>> audioClips;
  std::unordered_map<std::string, engine::Ref<engine::AudioClip>> audioClipDictionary;

  void Awake() override;

  void PlaySound(const std::string& clipName, AudioSourceType sourceType, bool canRepeat, float volume, float pitch);
  // Starts a clip from volume 0 and fades it in to targetVolume; canRepeat here means looping.
  void PlayBGSound(const std::string& clipName, AudioSourceType sourceType, bool canRepeat, float targetVolume,
                   float pitch);
  void FadeAudioSource(AudioSourceType sourceType, float targetVolume);
  // Stops the source and sets its volume and pitch back to 1.
  void AudioSourceStop(AudioSourceType sourceType);

  engine::AudioClip* GetAudioClip(const std::string& clipName) const;
  float GetClipLength(const std::string& clipName) const;  // 0 without such a clip

  void PlayClip(engine::AudioSource* source, engine::AudioClip* clip, bool canRepeat);
  void PlayMusicClip(engine::AudioSource* source, engine::AudioClip* clip);

  // The source of a type; none for a value outside the four (and a warning for an unset one).
  engine::AudioSource* GetSource(AudioSourceType sourceType) const;

  static void Bind(engine::ClassBinder<AudioManager>& b);

 private:
  engine::AudioClip* FindOrWarn(const std::string& clipName) const;
  engine::Routine PlayAndFadeVolume(engine::Ref<engine::AudioSource> source, engine::Ref<engine::AudioClip> clip,
                                    bool loop, float targetVolume, float pitch);
  engine::Routine FadeValoume(engine::Ref<engine::AudioSource> source, float targetVolume);
};

}  // namespace game
