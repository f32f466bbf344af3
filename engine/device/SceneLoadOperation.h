#pragma once
// Loading a scene through the remote content service. Done once the scene is loaded: at once
// active when it was asked to activate on load, otherwise held back (progress 0.9) until
// ActivateAsync, whose operation is done when the scene is active.
#include <memory>
#include <string>

#include "engine/device/ServiceOperation.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Scene;

class SceneLoadOperation : public ServiceOperation {
 public:
  SceneLoadOperation(std::string key, LoadSceneMode mode, bool activateOnLoad);

  const std::string& key() const { return key_; }
  LoadSceneMode mode() const { return mode_; }
  bool activateOnLoad() const { return activateOnLoad_; }
  // The loaded scene once active; nullptr before.
  Scene* scene() const { return scene_; }
  // Lets a held-back scene become active. Asking twice gives the same operation.
  std::shared_ptr<ServiceOperation> ActivateAsync();

  // For the service: advances the load each frame.
  void Advance(double now);
  double startTime = 0;
  long long askedFrame = 0;
  double loadSeconds = 0;
  std::string loadError;

 private:
  std::string key_;
  LoadSceneMode mode_;
  bool activateOnLoad_;
  std::shared_ptr<SceneOperation> sceneOp_;
  std::shared_ptr<ServiceOperation> activation_;
  Scene* scene_ = nullptr;
};

}  // namespace engine
