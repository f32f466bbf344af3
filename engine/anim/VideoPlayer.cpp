/*
 * Runs the playback clock of a clip as a small state machine driven by Tick. Play on an unprepared
 * player only records the wish; a tick in a later frame calls FinishPreparing, which looks up the
 * length, raises prepareCompleted and then starts. From there Tick adds to time_ and compares it
 * with length_ to find the end.
 */
#include "engine/anim/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/RenderTexture.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr double kFrameEps = 1e-9;
}

void VideoPlayer::Bind(ClassBinder<VideoPlayer>& b) {
  b.Field("clip", &VideoPlayer::clip_)
      .Field("isLooping", &VideoPlayer::looping_)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed_)
      .Field("renderMode", &VideoPlayer::renderMode_, FieldOptions{EnumAs::Name})
      .Field("targetTexture", &VideoPlayer::targetTexture_)
      .Method("Prepare", &VideoPlayer::Prepare)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::EngineEnabled() { Engine::Current().System<AnimationSystem>().Add(this); }

void VideoPlayer::EngineDisabled() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* sys = e->FindSystem<AnimationSystem>()) sys->Remove(this);
  Stop();
}

void VideoPlayer::SetClip(const std::string& name) {
  // Stop clears prepared_, without which Play would run the new clip against the old clip's
  // length.
  Stop();
  clip_ = name;
}

void VideoPlayer::Prepare() {
  preparing_ = true;
  prepareFrame_ = Time::frameCount();
}

void VideoPlayer::Play() {
  if (playing_) return;
  if (!prepared_) {
    if (!preparing_) Prepare();
    playWhenPrepared_ = true;
    return;
  }
  StartPlaying();
}

void VideoPlayer::StartPlaying() {
  playing_ = true;
  paused_ = false;
  playFrame_ = Time::frameCount();
  if (time_ + kFrameEps >= length_) time_ = 0.0;  // a finished clip starts over
}

void VideoPlayer::Pause() {
  // Cancels a start still waiting for preparation; the preparation itself goes on.
  playWhenPrepared_ = false;
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  preparing_ = prepared_ = playing_ = paused_ = playWhenPrepared_ = false;
  time_ = 0.0;
}

// Until prepared, length_ is not set for this clip, so only the lower bound applies; StartPlaying
// sends a time past the end back to 0.
void VideoPlayer::SetTime(double t) { time_ = std::max(0.0, prepared_ ? std::min(t, length_) : t); }

double VideoPlayer::length() const {
  if (prepared_) return length_;
  if (clip_.empty() || !Engine::TryCurrent()) return 0.0;
  return Engine::Current().System<AnimationSystem>().VideoLength(clip_).value_or(0.0);
}

void VideoPlayer::Tick(double unscaledDelta) {
  if (preparing_ && Time::frameCount() > prepareFrame_) {
    FinishPreparing();
    return;  // the frame playback starts in does not advance it
  }
  if (!playing_ || Time::frameCount() == playFrame_) return;
  time_ += unscaledDelta * playbackSpeed_;
  if (time_ + kFrameEps < length_) return;
  if (looping_ && length_ > 0.0) {
    // With a length of 4, a time of 9.5 wraps to 1.5, and the event below is raised once although
    // two ends were passed. The max catches a tiny negative result when the tolerance counted the
    // end early.
    time_ = std::max(0.0, time_ - length_ * std::floor((time_ + kFrameEps) / length_));
  } else {
    time_ = length_;
    playing_ = false;
  }
  // Raised last, since a handler may stop or destroy the player.
  loopPointReached.Raise(this);
}

void VideoPlayer::FinishPreparing() {
  preparing_ = false;
  auto len = clip_.empty() ? std::nullopt : Engine::Current().System<AnimationSystem>().VideoLength(clip_);
  if (!len) {
    prepared_ = false;
    playWhenPrepared_ = false;
    std::string message = clip_.empty() ? std::string("no clip to play") : "clip '" + clip_ + "' could not be found";
    errorReceived.Raise(this, message);
    return;
  }
  length_ = *len;
  prepared_ = true;
  Ref<VideoPlayer> self(this);
  prepareCompleted.Raise(this);
  if (!self) return;
  // Tested after the event, so a handler that called Pause or Stop prevents the start.
  if (playWhenPrepared_ && prepared_) {
    playWhenPrepared_ = false;
    StartPlaying();
  }
}

}  // namespace engine
