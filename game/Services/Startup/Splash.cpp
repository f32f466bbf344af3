#include "game/Services/Startup/Splash.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/MainMenu/SeasonSelectionPanel.h"

namespace game {

void Splash::Awake() {
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
}

void Splash::OnEnable() {
  UIBaseState::OnEnable();
  StartCoroutine(LoadingRoutine());
}

void Splash::OnDisable() {
  UIBaseState::OnDisable();
  loadingTween.Kill();
}

bool Splash::IsGameplayScene(const std::string& scene) {
  return scene == AppConstant::GameplayMainSeason1 || scene == AppConstant::GameplayMainSeason2 ||
         scene == AppConstant::GameplayMainSeason3;
}

engine::Routine Splash::LoadingRoutine() {
  co_await engine::WaitForSeconds(1.f);
  loadStarted = false;
  loadingTween.Kill();
  UpdateLoadingUI(0.f);
  if (!JsonHandler::instance) {
    engine::Log::Error("[Splash] JsonHandler or GameData is null.");
    co_return;
  }
  sceneName = DetermineNextScene();
  if (sceneName.empty()) {
    engine::Log::Warning("[Splash] No scene requested: nothing to load.");
    co_return;
  }
  engine::Log::Info("[Splash] Final Scene to Load: {0}", sceneName);
  HandleLoadingEvent(sceneName);
}

std::string Splash::DetermineNextScene() {
  std::string scene = AppEventManager::ScenetoLoad;
  if (scene == AppConstant::GameplayMain) {
    switch (SeasonSelectionPanel::CurrentSeasonIndex) {
      case 0: scene = AppConstant::GameplayMainSeason1; break;
      case 1: scene = AppConstant::GameplayMainSeason2; break;
      case 2: scene = AppConstant::GameplayMainSeason3; break;
      default:
        engine::Log::Warning("Unknown season index: {0}", SeasonSelectionPanel::CurrentSeasonIndex);
        scene = AppConstant::GameplayMainSeason1;
        break;
    }
  }
  AppEventManager::ScenetoLoad.clear();
  return scene;
}

void Splash::HandleLoadingEvent(const std::string& scene) {
  UpdateLoadingUI(0.f);
  if (IsGameplayScene(scene)) {
    StartCoroutine(GameplayLoadRoutine(scene));
    return;
  }
  engine::Ref<Splash> self(this);
  barValue_ = 0.f;
  loadingTween = engine::Tween::To<float>([self] {
                                            Splash* s = self.Get();
                                            return s ? s->barValue_ : 0.f;
                                          },
                                          [self](float v) {
                                            if (Splash* s = self.Get()) {
                                              s->barValue_ = v;
                                              s->UpdateLoadingUI(v);
                                            }
                                          },
                                          1.f, delayTime)
                     .SetDelay(0.01f)
                     .SetTarget(this)
                     .OnComplete([self] {
                       if (Splash* s = self.Get()) s->LoadScene();
                     });
}

engine::Routine Splash::GameplayLoadRoutine(std::string scene) {
  std::shared_ptr<engine::SceneOperation> load = engine::SceneManager::LoadSceneAsync(scene);
  while (load && !load->isDone) {
    UpdateLoadingUI(load->progress);
    co_await engine::NextFrame();
  }
}

void Splash::UpdateLoadingUI(float value) {
  if (engine::Image* bar = loadingSlider.Get()) bar->SetFillAmount(value);
  if (engine::Text* t = loadingTimeText.Get())
    t->SetText(std::to_string(static_cast<int>(std::nearbyint(value * 100.f))) + "%");
}

void Splash::LoadScene() {
  if (loadStarted) return;
  loadStarted = true;
  engine::SceneManager::LoadScene(sceneName);
}

void Splash::Bind(engine::ClassBinder<Splash>& b) {
  b.Base<UIBaseState>()
      .Field("sceneName", &Splash::sceneName)
      .Field("splasher", &Splash::splasher)
      .Field("delayTime", &Splash::delayTime)
      .Field("loadingTimeText", &Splash::loadingTimeText)
      .Field("loadingSlider", &Splash::loadingSlider)
      .Field("loadStarted", &Splash::loadStarted);
}

}  // namespace game
