/*
 * Picks the next scene and drives the bar until that scene is handed to SceneLoader. OnEnable
 * starts LoadingRoutine, which settles sceneName, copies it with its pack name into the loader,
 * and lets HandleLoadingEvent choose the path. Gameplay scenes go through GameplayLoad, where the
 * loader reports progress; other scenes run loadingTween, whose end calls LoadScene and then
 * HandOver. The flag loadStarted limits that second path to one hand-over per enabling.
 */
#include "game/Services/Startup/Splash.h"

#include "engine/core/Log.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Startup/LoadingBar.h"
#include "game/Services/Startup/SceneLoader.h"

namespace game {

using engine::Log;

namespace {

// Runs on the ad manager's object when there is one, so it outlives the loading screen's scene.
engine::Routine HandOver(bool splasher) {
  if (splasher && AdManager::instance) {
    AdManager::instance->ShowInterstitialAd(InterstitialPlacement::Splash);
    // The wait counts real time, so a paused game clock cannot hold up the load.
    co_await engine::WaitForSecondsRealtime(0.1f);
  }
  // No scene is passed here: LoadingRoutine has already written the scene and pack names into the
  // loader.
  if (SceneLoader::Instance) SceneLoader::Instance->StartLoading();
  FirebaseFunnel::Ui_Interaction("Screen_SplashLoading");
}

}  // namespace

void Splash::Bind(engine::ClassBinder<Splash>& b) {
  b.Base<UIBaseState>()
      .Field("sceneName", &Splash::sceneName)
      .Field("splasher", &Splash::splasher)
      .Field("delayTime", &Splash::delayTime)
      .Field("loadingTimeText", &Splash::loadingTimeText)
      .Field("loadingSlider", &Splash::loadingSlider)
      .Method("LoadScene", &Splash::LoadScene);
}

void Splash::Awake() { LoadingBar::FreeCursor(); }

void Splash::OnEnable() {
  UIBaseState::OnEnable();
  StartCoroutine(LoadingRoutine());
}

// Killing the tween here keeps a switched-off screen from reaching LoadScene when its bar would
// have ended.
void Splash::OnDisable() {
  UIBaseState::OnDisable();
  loadingTween.Kill();
}

void Splash::OnDestroy() { loadingTween.Kill(); }

void Splash::UpdateLoadingUI(float value) { LoadingBar::Show(loadingSlider.Get(), loadingTimeText.Get(), value); }

bool Splash::IsGameplayScene(const std::string& scene) {
  return scene == AppConstant::GameplayMainSeason1 || scene == AppConstant::GameplayMainSeason2 ||
         scene == AppConstant::GameplayMainSeason3;
}

// The pack names follow no common pattern, so they cannot be built from a season number. A scene
// outside the three seasons gets an empty name.
std::string Splash::GetPackNameForScene(const std::string& scene) {
  if (scene == AppConstant::GameplayMainSeason1) return "OnDemandSeason1";
  if (scene == AppConstant::GameplayMainSeason2) return "CustomOnDemand";
  if (scene == AppConstant::GameplayMainSeason3) return "Season3OnDemand";
  return {};
}

std::string Splash::DetermineNextScene() {
  const GameData& data = JsonHandler::instance->_gameData;
  if (AppEventManager::ScenetoLoad.empty()) {
    if (data.CanShowVideo) return "VideoPlayerScreen";
    if (!data.IsFirstLaunch && !data.IsTutorialComplete) return AppConstant::MainMenu;
    SeasonSelectionPanel::CurrentSeasonIndex = 0;
    return AppConstant::GameplayMainSeason1;
  }
  std::string scene = AppEventManager::ScenetoLoad;
  // GameplayMain is a general request that the season index makes concrete: index 1 gives
  // GameplayMainSeason2. An index such as 5 is logged and falls back to season 1, while the index
  // itself stays as it was.
  if (scene == AppConstant::GameplayMain) {
    switch (SeasonSelectionPanel::CurrentSeasonIndex) {
      case 0: scene = AppConstant::GameplayMainSeason1; break;
      case 1: scene = AppConstant::GameplayMainSeason2; break;
      case 2: scene = AppConstant::GameplayMainSeason3; break;
      default:
        Log::Warning("Unknown season index: {0}", SeasonSelectionPanel::CurrentSeasonIndex);
        scene = AppConstant::GameplayMainSeason1;
    }
  }
  // The request is used up here, so the next enabling follows the start-up rules unless a new one
  // has been set.
  AppEventManager::ScenetoLoad.clear();
  return scene;
}

engine::Routine Splash::LoadingRoutine() {
  co_await engine::WaitForSeconds(1.f);
  loadStarted = false;
  // An older tween must stop before the bar returns to 0, or it would overwrite the value and
  // could still call LoadScene.
  loadingTween.Kill();
  UpdateLoadingUI(0);
  if (!JsonHandler::instance) {
    Log::Error("[Splash] JsonHandler or GameData is null.");
    co_return;
  }
  sceneName = DetermineNextScene();
  Log::Info("[Splash] Final Scene to Load: " + sceneName);
  if (SceneLoader* loader = SceneLoader::Instance.Get()) {
    loader->sceneName = sceneName;
    loader->packName = GetPackNameForScene(sceneName);
    Log::Info("[Splash] Set pack name: " + loader->packName);
  } else {
    Log::Warning("SceneLoader.Instance is null.");
  }
  HandleLoadingEvent(sceneName);
}

void Splash::HandleLoadingEvent(const std::string& scene) {
  UpdateLoadingUI(0);
  if (IsGameplayScene(scene)) {
    StartCoroutine(GameplayLoad());
    return;
  }
  loadingTween = LoadingBar::Fill(
      this, 0.f, delayTime, 0.01f, [this](float v) { UpdateLoadingUI(v); }, [this] { LoadScene(); });
}

// This path calls the loader directly and skips HandOver, so neither the splash ad nor the
// Screen_SplashLoading event comes from here.
engine::Routine Splash::GameplayLoad() {
  SceneLoader* loader = SceneLoader::Instance.Get();
  if (!loader) {
    Log::Error("SceneLoader.Instance is null.");
    co_return;
  }
  loader->sceneName = sceneName;
  loader->packName = GetPackNameForScene(sceneName);
  // The screen goes away with its scene while the load still reports: hold it weakly.
  engine::Ref<Splash> self(this);
  loader->LoadScene([self](float progress) {
    if (self) self->UpdateLoadingUI(progress);
  });
  co_await engine::NextFrame();
}

void Splash::LoadScene() {
  // The end of the bar and the bound LoadScene method can both arrive here; a second pass would
  // request the ad and the load again.
  if (loadStarted) return;
  loadStarted = true;
  if (AdManager* ads = AdManager::instance.Get()) ads->StartCoroutine(HandOver(splasher));
  else StartCoroutine(HandOver(splasher));
}

// Continues from the bar's present fill: at 0.4 with newTimer 2, it goes on from 0.4 and takes 2
// s. It leaves loadStarted alone, so once the hand-over has begun, the end of the new tween does
// nothing.
void Splash::RestartLoading(float newTimer) {
  loadingTween.Kill();
  const float from = loadingSlider ? loadingSlider->fillAmount() : 0.f;
  loadingTween = LoadingBar::Fill(
      this, from, newTimer, 0.f, [this](float v) { UpdateLoadingUI(v); }, [this] { LoadScene(); });
}

}  // namespace game
