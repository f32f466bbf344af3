#pragma once
// Scene loading. Loads asked for during a frame are carried out in its scene-activation phase, in
// the order asked: a synchronous load in the same frame, an asynchronous one is read in that
// frame (progress 0.9) and activated in a later one once allowSceneActivation is set. A load held
// back blocks the loads asked for after it. Single loads unload every scene except the one that
// survives loads; loaded scenes raise sceneLoaded after their objects' Awake and OnEnable.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneOperation {
 public:
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  std::string error;  // empty on success
  Event<SceneOperation*> completed;
};

class SceneManager : public EngineSystem {
 public:
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);
  // Loads at once, outside the frame loop (start-up, tests). Returns none on failure.
  static Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // A scene from text instead of a file (tests).
  static Scene* LoadSceneFromText(const std::string& name, const std::string& text,
                                  LoadSceneMode mode = LoadSceneMode::Single);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);

  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<Scene*>& sceneUnloaded();
  static Event<Scene*, Scene*>& activeSceneChanged();

  void OnSceneActivation() override;

 private:
  struct Request;
  std::vector<std::shared_ptr<Request>> queue_;
  Event<Scene*, LoadSceneMode> loaded_;
  Event<Scene*> unloaded_;
  Event<Scene*, Scene*> activeChanged_;
  static SceneManager& Get();
  Scene* Activate(const std::string& name, const std::string& text, LoadSceneMode mode);
  void Unload(Scene* s);
};

}  // namespace engine
