#pragma once
// A panel's intro and outro animation, played on real time so it runs while the game is paused
// (time scale 0). Playing one calls back once it has run its duration; playing another, or Stop,
// drops the running one without its callback. It runs whether or not the panel is switched on
// (panels hide themselves from the outro's callback) and dies silently with its object.
#include <functional>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class UiAnimation : public Component {
 public:
  using Callback = std::function<void()>;
  enum class Clip { None = 0, Intro = 1, Outro = 2 };

  void PlayIntro() { Play(Clip::Intro, {}); }
  void PlayIntro(Callback onComplete) { Play(Clip::Intro, std::move(onComplete)); }
  void PlayOutro() { Play(Clip::Outro, {}); }
  void PlayOutro(Callback onComplete) { Play(Clip::Outro, std::move(onComplete)); }
  void Stop();

  bool isPlaying() const { return playing_ != Clip::None; }
  Clip playing() const { return playing_; }
  // Share of the running clip's duration that has passed, 0..1 (0 when nothing plays).
  float progress() const;

  float introDuration() const { return introDuration_; }
  void SetIntroDuration(float s) { introDuration_ = s; }
  float outroDuration() const { return outroDuration_; }
  void SetOutroDuration(float s) { outroDuration_ = s; }

  // Run by the UI system once a frame; finishes the clip when its time is up.
  void Advance();

  static void Bind(ClassBinder<UiAnimation>& b);

 protected:
  void EngineDestroyed() override;

 private:
  void Play(Clip clip, Callback onComplete);
  double Elapsed() const;

  float introDuration_ = 0.5f;
  float outroDuration_ = 0.5f;
  Clip playing_ = Clip::None;
  double startedAt_ = 0;  // unscaled time
  float duration_ = 0.f;
  Callback onComplete_;
};

}  // namespace engine
