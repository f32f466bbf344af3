/*
 * Carries one scene load from request to active scene by polling, with each Advance call moving it
 * on by at most one stage. It waits out loadSeconds, then hands the key to SceneManager, follows
 * that operation's progress and finishes once the scene is active or held back. After that,
 * Advance only serves an activation asked for through ActivateAsync, so a held-back load must
 * still be advanced after it is done.
 */
#include "engine/device/SceneLoadOperation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace engine {

SceneLoadOperation::SceneLoadOperation(std::string key, LoadSceneMode mode, bool activateOnLoad)
    : ServiceOperation("scene load " + key), key_(std::move(key)), mode_(mode), activateOnLoad_(activateOnLoad) {}

// Call it once the load has succeeded: an earlier call fails, and that failed operation is kept
// and handed to later callers too.
std::shared_ptr<ServiceOperation> SceneLoadOperation::ActivateAsync() {
  if (activation_) return activation_;
  activation_ = std::make_shared<ServiceOperation>("scene activation " + key_);
  Log::Info("[RemoteContent] Activate scene {}", key_);
  if (!succeeded() || !sceneOp_) {
    Log::Info("[RemoteContent] Activate scene {} -> nothing to activate", key_);
    activation_->Finish("The scene " + key_ + " is not loaded");
    return activation_;
  }
  sceneOp_->allowSceneActivation = true;
  return activation_;
}

void SceneLoadOperation::Advance(double now) {
  if (!sceneOp_) {
    if (isDone()) return;
    double t = loadSeconds > 0 ? (now - startTime) / loadSeconds : 1.0;
    if (t < 1.0) {
      // The wait fills the first 0.9 of the progress: 1 s into a loadSeconds of 2 gives 0.45.
      SetProgress(static_cast<float>(0.9 * std::max(0.0, t)));
      return;
    }
    if (!loadError.empty()) {
      Log::Info("[RemoteContent] Load scene {} -> failed: {}", key_, loadError);
      Finish(loadError);
      return;
    }
    if (!Content::Exists("scenes/" + key_ + ".json")) {
      std::string why = "Invalid key: no content is stored under '" + key_ + "'";
      Log::Info("[RemoteContent] Load scene {} -> failed: {}", key_, why);
      Finish(why);
      return;
    }
    sceneOp_ = SceneManager::LoadSceneAsync(key_, mode_);
    sceneOp_->allowSceneActivation = activateOnLoad_;
    return;
  }
  if (!isDone()) {
    SetProgress(std::min(sceneOp_->progress, activateOnLoad_ ? 1.f : 0.9f));
    if (sceneOp_->isDone && !sceneOp_->error.empty()) {
      Log::Info("[RemoteContent] Load scene {} -> failed: {}", key_, sceneOp_->error);
      Finish(sceneOp_->error);
      return;
    }
    bool held = !activateOnLoad_ && sceneOp_->progress >= 0.9f;
    if (sceneOp_->isDone || held) {
      // Set before Finish, because its continuations may already read scene().
      if (sceneOp_->isDone) scene_ = SceneManager::GetSceneByName(key_);
      Log::Info("[RemoteContent] Load scene {} -> {}", key_, sceneOp_->isDone ? "loaded and active" : "loaded, activation held back");
      Finish();
      // Finish puts the progress at 1, so the 0.9 of a held-back scene must be written after it.
      SetProgress(sceneOp_->isDone ? 1.f : 0.9f);
    }
    return;
  }
  if (activation_ && !activation_->isDone()) {
    activation_->SetProgress(sceneOp_->isDone ? 1.f : 0.f);
    if (sceneOp_->isDone) {
      scene_ = SceneManager::GetSceneByName(key_);
      SetProgress(1);
      Log::Info("[RemoteContent] Activate scene {} -> active", key_);
      activation_->Finish(sceneOp_->error);
    }
  }
}

}  // namespace engine
