/*
 * Works out playback by arithmetic on the real clock: a voice's position was true at syncedAt_,
 * and its position now is that plus the time since then at the current pitch. Sync folds the
 * elapsed part into the voices and drops those that have ended, while the const queries do the
 * same sum without storing it. A change to pitch, loop, pause or the voices therefore has to come
 * after Sync, while the old settings still describe the time that has passed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
double RealNow() { return Engine::Current().time().unscaledTime; }
}  // namespace

void AudioSource::Bind(ClassBinder<AudioSource>& b) {
  b.Field("clip", &AudioSource::clip_);
  b.Field("outputAudioMixerGroup", &AudioSource::output_);
  b.Field("mute", &AudioSource::mute_);
  b.Field("playOnAwake", &AudioSource::playOnAwake_);
  b.Field("loop", &AudioSource::loop_);
  b.Field("volume", &AudioSource::volume_);
  b.Field("pitch", &AudioSource::pitch_);
  b.Method("Play", &AudioSource::Play);
  b.Method("Stop", &AudioSource::Stop);
  b.Method("Pause", &AudioSource::Pause);
  b.Method("UnPause", &AudioSource::UnPause);
}

// Synced at 10 s and asked at 12 s with pitch 1.5, this gives 3 clip seconds. The floor at 0 keeps
// a negative pitch in the bound field from running voices backwards.
double AudioSource::Progress() const {
  if (paused_) return 0;
  return (RealNow() - syncedAt_) * std::max(0.f, pitch_);
}

// A missing or empty clip does not sound even when looping, which also keeps a zero length out of
// the callers' fmod.
bool AudioSource::Sounding(const Voice& v, bool looping, double progress) const {
  const AudioClip* c = v.clip.Get();
  if (!c || c->length() <= 0) return false;
  return looping || v.position + progress < c->length();
}

void AudioSource::Sync() {
  const double progress = Progress();
  // The clock moves on even while paused, when progress is 0, so the time spent in a pause is not
  // counted after UnPause.
  syncedAt_ = RealNow();
  if (hasMain_) {
    if (!Sounding(main_, loop_, progress)) {
      hasMain_ = false;
    } else {
      main_.position += progress;
      // 7 s into a 3 s loop becomes 1 s, so turning the loop off lets the current pass play out
      // instead of ending at once.
      if (loop_) main_.position = std::fmod(main_.position, main_.clip->length());
    }
  }
  std::erase_if(oneShots_, [&](Voice& v) {
    if (!Sounding(v, false, progress)) return true;
    v.position += progress;
    return false;
  });
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("AudioSource on '{}' is switched off: nothing plays", gameObject()->name());
  return false;
}

void AudioSource::SetClip(AudioClip* c) {
  if (c == clip_.Get()) return;
  Sync();
  clip_.Reset(c);
  hasMain_ = false;
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.f, 1.f); }

void AudioSource::SetPitch(float p) {
  Sync();
  pitch_ = std::clamp(p, 0.f, 3.f);
}

void AudioSource::SetLoop(bool on) {
  Sync();
  loop_ = on;
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  Sync();
  // The pause covers the whole source, so one-shots held by it go on as well.
  paused_ = false;
  hasMain_ = clip_.Get() != nullptr;
  main_ = Voice{clip_, 0, 1};
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
  if (!c) {
    Log::Warning("AudioSource on '{}': PlayOneShot without a clip", gameObject()->name());
    return;
  }
  if (!CanPlay()) return;
  // The pause stays as it is: a one-shot added while paused waits at position 0.
  Sync();
  oneShots_.push_back(Voice{Ref<AudioClip>(c), 0, volumeScale});
}

void AudioSource::Stop() {
  Sync();
  hasMain_ = false;
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  Sync();
  paused_ = true;
}

void AudioSource::UnPause() {
  Sync();
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const double progress = Progress();
  if (hasMain_ && Sounding(main_, loop_, progress)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const Voice& v) { return Sounding(v, false, progress); });
}

float AudioSource::time() const {
  const double progress = Progress();
  if (!hasMain_ || !Sounding(main_, loop_, progress)) return 0;
  double t = main_.position + progress;
  if (loop_) t = std::fmod(t, main_.clip->length());
  return static_cast<float>(t);
}

void AudioSource::SetTime(float seconds) {
  Sync();
  // After Sync, hasMain_ also means that the clip still exists, so its length can be read below.
  // Seeking to the very end finishes a clip that does not loop, as Sounding wants a position below
  // the length.
  if (!hasMain_) return;
  main_.position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main_.clip->length()));
}

std::vector<AudioClip*> AudioSource::playingClips() const {
  std::vector<AudioClip*> out;
  if (paused_) return out;
  const double progress = Progress();
  if (hasMain_ && Sounding(main_, loop_, progress)) out.push_back(main_.clip.Get());
  for (const Voice& v : oneShots_)
    if (Sounding(v, false, progress)) out.push_back(v.clip.Get());
  return out;
}

void AudioSource::EngineEnabled() {
  syncedAt_ = RealNow();
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::EngineDisabled() { Stop(); }

}  // namespace engine
