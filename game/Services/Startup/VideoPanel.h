#pragma once
// VideoPanel: the intro video of "VideoPlayerScreen". 2 s after playback starts it reports the
// trailer screen to the funnel; at `skipButtonDelay` the video counts as watched and the skip
// button shows. Ending, skipping or failing hands over to the language panel, and every hand-over
// marks the video watched, so a video that ends or fails early is not shown again next launch.
#include "engine/anim/RenderTexture.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class VideoPanel : public engine::Script {
 public:
  engine::Ref<engine::GameObject> SkipButton;
  engine::Ref<engine::GameObject> LanguageSelectionPanel;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::RenderTexture> renderTexture;
  float skipButtonDelay = 8;
  float firebaseEventDelay = 2;

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void OnSkipButtonPress();
  void EnableCursor();
  void FirebaseEventCall();
  void ShowSkipButton();

  static void Bind(engine::ClassBinder<VideoPanel>& b);

 private:
  void OnPrepared();
  void OnEnded();
  void OnError(const std::string& message);
  void MarkWatched();
  engine::Routine EndRoutine();

  engine::EventHandle prepared_ = 0, ended_ = 0, error_ = 0;
  bool ending_ = false;
};

}  // namespace game
