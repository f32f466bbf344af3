#pragma once
// SceneLoader: the one loader of every scene after "InitializationScreen", kept across scene loads.
// Two roads end in the same safe load (dependencies, a single-mode load held back, 0.2 s of real
// time, activation): StartLoading checks the scene's asset pack first and may ask for a download;
// LoadScene(onProgress) loads at once and reports the progress. Every wait is frames or real time,
// so a time scale of 0 does not hold a load.
//
// A load that cannot go on (dependencies not downloaded, a load that would not start, a load that
// failed without a missing-bundle error, a download popup cancelled) shows the loader's failure
// popup; its Retry runs the same road again. A missing-bundle error ("404", "Unable to load asset
// bundle", in any case) quits the application.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class DownloadPanel;

class SceneLoader : public engine::Script {
 public:
  using Progress = std::function<void(float)>;

  static engine::Ref<SceneLoader> Instance;

  std::string sceneName;
  std::string packName;
  engine::Ref<DownloadPanel> downloadPanelTemplate;
  // The failure popup: its text says what failed, its button runs the load again.
  engine::Ref<engine::GameObject> loadFailPopUp;
  engine::Ref<engine::Text> loadFailText;
  engine::Ref<engine::Button> loadRetryButton;

  void Awake() override;

  void StartLoading();
  void LoadScene(Progress onProgress);
  void RestartGame();
  // Runs the failed road again (the failure popup's button).
  void RetryLoad();

  static void LogPADStatus(const std::string& pack, const std::string& status);
  static void LogSceneDelivery(const std::string& scene, const std::string& deliveryStatus);
  static void LogSceneLoadTime(const std::string& scene, double duration);

  static bool IsMissingBundleError(const std::string& message);

  static void Bind(engine::ClassBinder<SceneLoader>& b);

 private:
  engine::Routine StartLoadingRoutine();
  engine::Routine CheckPackRoutine();
  engine::Routine SafeLoad(Progress onProgress);
  void LoadCached();
  void ShowDownloadPanel();
  void Failed(const std::string& reason, std::function<void()> retry);

  std::function<void()> retry_;
};

}  // namespace game
