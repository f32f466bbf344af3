#pragma once
// VideoPlayer: plays a clip named in content/videos.json (its length in seconds) on the
// unscaled clock, into a render texture or elsewhere.
//
// Guarantees:
// - Prepare is answered the next frame, in the animator phase: prepareCompleted, or
//   errorReceived with a message when the clip is not in the content. Play on an unprepared
//   player prepares it first and starts playing when the preparation completes.
// - Playing starts at the frame of Play (or of the completed preparation) and time runs from the
//   next frame on, by the unscaled delta times the playback speed.
// - At the clip's end loopPointReached is raised; a looping player wraps and plays on, another
//   one stops (isPlaying false, time at the length).
// - Stop (and switching the player off) ends playback and preparation, with time back to 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/anim/RenderTexture.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class AnimationSystem;

enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };

class VideoPlayer : public Behaviour {
 public:
  const std::string& clip() const { return clip_; }
  void SetClip(const std::string& name);  // stops what plays
  bool isLooping() const { return looping_; }
  void SetIsLooping(bool on) { looping_ = on; }
  float playbackSpeed() const { return playbackSpeed_; }
  void SetPlaybackSpeed(float s) { playbackSpeed_ = s; }
  VideoRenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(VideoRenderMode m) { renderMode_ = m; }
  RenderTexture* targetTexture() const { return targetTexture_.Get(); }
  void SetTargetTexture(RenderTexture* t) { targetTexture_.Reset(t); }

  void Prepare();
  void Play();
  void Pause();
  void Stop();
  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  double time() const { return time_; }
  void SetTime(double t);
  // The clip's length from the content; 0 when it is not there.
  double length() const;

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*> loopPointReached;
  Event<VideoPlayer*, const std::string&> errorReceived;

  static void Bind(ClassBinder<VideoPlayer>& b);

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  friend class AnimationSystem;
  void Tick(double unscaledDelta);
  void FinishPreparing();
  void StartPlaying();

  std::string clip_;
  bool looping_ = false;
  float playbackSpeed_ = 1.0f;
  VideoRenderMode renderMode_ = VideoRenderMode::RenderTexture;
  Ref<RenderTexture> targetTexture_;

  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool playWhenPrepared_ = false;
  long long prepareFrame_ = -1;
  long long playFrame_ = -1;
  double time_ = 0.0;
  double length_ = 0.0;
};

}  // namespace engine
