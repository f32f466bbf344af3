/*
 * Plays a timed splash bar and then swaps to the download panel. Start launches SplashRoutine,
 * which adds up frame times; after it ends, nothing here advances by itself, and outside calls to
 * the bound methods switch panels or load the next scene. Panels, texts and fillers are tested
 * before use, so an unassigned one is skipped.
 */
#include "game/Services/Startup/SplashHandler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Services/Startup/LoadingBar.h"

namespace game {

void SplashHandler::Bind(engine::ClassBinder<SplashHandler>& b) {
  b.Field("splashPanel", &SplashHandler::splashPanel)
      .Field("splashFiller", &SplashHandler::splashFiller)
      .Field("splashLoadingText", &SplashHandler::splashLoadingText)
      .Field("splashDuration", &SplashHandler::splashDuration)
      .Field("downloadingPanel", &SplashHandler::downloadingPanel)
      .Field("downloadingText", &SplashHandler::downloadingText)
      .Field("downloadingFiller", &SplashHandler::downloadingFiller)
      .Field("retryPanel", &SplashHandler::retryPanel)
      .Field("retryButton", &SplashHandler::retryButton)
      .Field("videoPlayerSceneName", &SplashHandler::videoPlayerSceneName)
      .Field("mainMenuSceneName", &SplashHandler::mainMenuSceneName)
      .Method("ProceedToNextScene", &SplashHandler::ProceedToNextScene)
      .Method("RetryDownload", &SplashHandler::RetryDownload)
      .Method("ShowRetryPanel", &SplashHandler::ShowRetryPanel)
      .Method("EnableCursor", &SplashHandler::EnableCursor);
}

void SplashHandler::Awake() {
  EnableCursor();
  if (retryPanel) retryPanel->SetActive(false);
  if (downloadingPanel) downloadingPanel->SetActive(false);
  engine::Ref<SplashHandler> self(this);
  // The listener tests a weak reference, so a click that comes after this object is gone has no
  // effect.
  if (retryButton) retryButton->onClick.AddListener([self] {
    if (self) self->RetryDownload();
  });
}

void SplashHandler::Start() { StartCoroutine(SplashRoutine()); }

void SplashHandler::EnableCursor() { LoadingBar::FreeCursor(); }

engine::Routine SplashHandler::SplashRoutine() {
  if (splashPanel) splashPanel->SetActive(true);
  if (downloadingPanel) downloadingPanel->SetActive(false);
  if (retryPanel) retryPanel->SetActive(false);
  float timer = 0;
  // A duration of 0 skips the loop, which also avoids dividing by zero.
  while (timer < splashDuration) {
    timer += engine::Time::deltaTime();
    // The last frame usually overshoots: with a duration of 10, 9.99 s plus a 0.02 s frame gives
    // 1.001, which the clamp brings back to 1.
    UpdateSplashUI(std::clamp(timer / splashDuration, 0.f, 1.f));
    co_await engine::NextFrame();
  }
  if (splashPanel) splashPanel->SetActive(false);
  if (downloadingPanel) downloadingPanel->SetActive(true);
}

void SplashHandler::UpdateSplashUI(float progress) {
  if (splashFiller) splashFiller->SetFillAmount(progress);
  // Rounding up shows 1% as soon as progress leaves zero, and 100% slightly early: 0.994 becomes
  // 99.4 and reads 100%.
  if (splashLoadingText) splashLoadingText->SetText(fmt::format("{0}%", engine::Mathf::CeilToInt(progress * 100.f)));
}

// The caller must supply a value from 0 to 1, because nothing is clamped here: 1.5 would read
// 150%.
void SplashHandler::UpdateDownloadUI(float progress) {
  if (downloadingText) downloadingText->SetText(fmt::format("{0}%", engine::Mathf::CeilToInt(progress * 100.f)));
  if (downloadingFiller) downloadingFiller->SetFillAmount(progress);
}

void SplashHandler::ProceedToNextScene() {
  if (downloadingPanel) downloadingPanel->SetActive(false);
  JsonHandler* record = JsonHandler::instance.Get();
  // A missing record counts as no video, which leads to the main menu scene.
  const bool video = record && record->_gameData.CanShowVideo;
  engine::SceneManager::LoadScene(video ? videoPlayerSceneName : mainMenuSceneName);
}

void SplashHandler::RetryDownload() {
  if (retryPanel) retryPanel->SetActive(false);
  if (downloadingPanel) downloadingPanel->SetActive(true);
}

// Mirrors RetryDownload: each hides one panel before showing the other, so the download and retry
// panels do not appear together.
void SplashHandler::ShowRetryPanel() {
  if (downloadingPanel) downloadingPanel->SetActive(false);
  if (retryPanel) retryPanel->SetActive(true);
}

}  // namespace game
