#pragma once
// AudioSource: plays clips on the simulated real-time clock (time scale does not slow sound).
//
// Guarantees: a source is playing while its clip (Play) or any one-shot (PlayOneShot) is within
// its length; Play restarts the clip and leaves one-shots sounding; one-shots overlap each other;
// volume, pitch and mute are settings of the whole source, so they also apply to sounds already
// under way; pitch is the playback rate (a 1 s clip at pitch 2 ends after 0.5 s). Stop ends
// everything, Pause holds everything until UnPause or Play. Switching the source off stops it;
// switching it on plays its clip when playOnAwake is set.
// How: each voice keeps a position that is brought up to date from the real clock lazily (on any
// change of state), so queries cost nothing per frame and a pitch change applies from its moment.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioClip* clip() const { return clip_.Get(); }
  // A different clip stops the clip that plays (one-shots go on).
  void SetClip(AudioClip* c);
  float volume() const { return volume_; }
  void SetVolume(float v);  // 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float p);  // 0..3
  bool loop() const { return loop_; }
  void SetLoop(bool on);
  bool mute() const { return mute_; }
  void SetMute(bool on) { mute_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  AudioMixerGroup* outputAudioMixerGroup() const { return output_.Get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* g) { output_.Reset(g); }

  void Play();
  void PlayOneShot(AudioClip* c, float volumeScale = 1.f);
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const;
  // Position in the clip, in seconds (0 when the clip is not playing).
  float time() const;
  void SetTime(float seconds);
  // What sounds now: the clip first (when it plays), then the one-shots in the order started.
  std::vector<AudioClip*> playingClips() const;

  static void Bind(ClassBinder<AudioSource>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  struct Voice {
    Ref<AudioClip> clip;
    double position = 0;  // seconds into the clip, unwrapped for a looping clip
    float volumeScale = 1;
  };
  double Progress() const;  // clip seconds played since the last sync
  bool Sounding(const Voice& v, bool looping, double progress) const;
  void Sync();
  bool CanPlay() const;

  // Bound fields.
  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;

  bool hasMain_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
  double syncedAt_ = 0;  // real time of the last sync
  bool paused_ = false;
};

}  // namespace engine
