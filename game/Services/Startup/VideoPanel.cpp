/*
 * Plays a video into a render texture, then swaps this object for the next panel. Start prepares
 * the player, the prepared event starts playback and two timers, and the end of the video or a
 * press on skip leads into the same closing routine, while an error closes at once without it.
 * MarkWatched can run more than once per viewing and writes its flag through JsonHandler. The
 * event subscriptions made along the way are dropped in OnDisable.
 */
#include "game/Services/Startup/VideoPanel.h"

#include "engine/core/Log.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Startup/LoadingBar.h"

namespace game {

using engine::Log;

void VideoPanel::Bind(engine::ClassBinder<VideoPanel>& b) {
  b.Field("SkipButton", &VideoPanel::SkipButton)
      .Field("LanguageSelectionPanel", &VideoPanel::LanguageSelectionPanel)
      .Field("videoPlayer", &VideoPanel::videoPlayer)
      .Field("renderTexture", &VideoPanel::renderTexture)
      .Field("skipButtonDelay", &VideoPanel::skipButtonDelay)
      .Field("firebaseEventDelay", &VideoPanel::firebaseEventDelay)
      .Method("OnSkipButtonPress", &VideoPanel::OnSkipButtonPress)
      .Method("EnableCursor", &VideoPanel::EnableCursor)
      .Method("FirebaseEventCall", &VideoPanel::FirebaseEventCall)
      .Method("ShowSkipButton", &VideoPanel::ShowSkipButton);
}

void VideoPanel::Awake() { EnableCursor(); }

void VideoPanel::EnableCursor() { LoadingBar::FreeCursor(); }

void VideoPanel::Start() {
  if (!videoPlayer) {
    Log::Error("VideoPlayer not assigned.");
    return;
  }
  engine::Ref<VideoPanel> self(this);
  // Mode and target are set before Prepare, so the texture is in place by the time OnPrepared
  // calls Play.
  videoPlayer->SetRenderMode(engine::VideoRenderMode::RenderTexture);
  videoPlayer->SetTargetTexture(renderTexture.Get());
  error_ = videoPlayer->errorReceived.Subscribe([self](engine::VideoPlayer*, const std::string& message) {
    if (self) self->OnError(message);
  });
  videoPlayer->Prepare();
  prepared_ = videoPlayer->prepareCompleted.Subscribe([self](engine::VideoPlayer*) {
    if (self) self->OnPrepared();
  });
}

void VideoPanel::OnDisable() {
  if (!videoPlayer) return;
  // `ended_` is still 0 here if the video never got as far as OnPrepared.
  videoPlayer->loopPointReached.Unsubscribe(ended_);
  videoPlayer->prepareCompleted.Unsubscribe(prepared_);
  videoPlayer->errorReceived.Unsubscribe(error_);
}

void VideoPanel::OnPrepared() {
  Log::Info("Video prepared successfully.");
  videoPlayer->Play();
  engine::Ref<VideoPanel> self(this);
  ended_ = videoPlayer->loopPointReached.Subscribe([self](engine::VideoPlayer*) {
    if (self) self->OnEnded();
  });
  // Both timers name their method by string, so renaming one means changing the string here and
  // its entry in Bind.
  Invoke("ShowSkipButton", skipButtonDelay);
  Invoke("FirebaseEventCall", firebaseEventDelay);
}

void VideoPanel::FirebaseEventCall() { FirebaseFunnel::Ui_Interaction("Screen_VideoTrailer"); }

void VideoPanel::MarkWatched() {
  if (JsonHandler* record = JsonHandler::instance.Get()) {
    record->_gameData.CanShowVideo = false;
    record->SaveJsonData();
  } else {
    Log::Warning("JsonHandler instance is null.");
  }
}

void VideoPanel::ShowSkipButton() {
  MarkWatched();
  if (SkipButton) SkipButton->SetActive(true);
  else Log::Warning("SkipButton is not assigned.");
}

void VideoPanel::OnSkipButtonPress() {
  if (AudioManager* audio = AudioManager::Instance.Get())
    audio->PlaySound("UI_Click_1", AudioSourceType::Sound, false, 1, 1);
  else Log::Warning("AudioManager instance is null.");
  StartCoroutine(EndRoutine());
}

void VideoPanel::OnEnded() { StartCoroutine(EndRoutine()); }

engine::Routine VideoPanel::EndRoutine() {
  if (ending_) co_return;  // the end and a skip in the same half second hand over once
  ending_ = true;
  MarkWatched();
  if (engine::VideoPlayer* player = videoPlayer.Get()) {
    player->Stop();
    co_await engine::WaitForSeconds(0.5f);
    // The player can be destroyed during the half second, so the reference is read again before
    // its texture is released.
    if (engine::VideoPlayer* still = videoPlayer.Get()) {
      still->SetTargetTexture(nullptr);
      still->SetEnabled(false);
    }
  }
  // Switching the object off also runs OnDisable, which drops the player subscriptions.
  gameObject()->SetActive(false);
  if (LanguageSelectionPanel) LanguageSelectionPanel->SetActive(true);
  else Log::Warning("LanguageSelectionPanel is not assigned.");
}

// A failed video needs no wait: the panels are swapped within this call.
void VideoPanel::OnError(const std::string& message) {
  Log::Error("VideoPlayer error: " + message);
  MarkWatched();
  gameObject()->SetActive(false);
  if (LanguageSelectionPanel) LanguageSelectionPanel->SetActive(true);
}

}  // namespace game
