/*
 * Queues scene loads and unloads and works them off in OnSceneActivation, so a queued scene change
 * happens at one point of the frame. Queued and immediate loads meet in Activate, which checks the
 * text, clears old scenes for a Single load, builds the new scene and raises the events. The
 * static methods reach the shared queue and events through Get, so an Engine must be current. Each
 * request shares its SceneOperation with the caller, and progress, errors and completion are
 * reported through it.
 */
#include "engine/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/Content.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneFile.h"

namespace engine {

// A load carries its text here from the read step until its turn comes; an unload uses only the
// name and op.
struct SceneManager::Request {
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  bool unload = false;
  bool sync = false;
  long long frameAsked = 0;
  bool read = false;
  std::string text;
  std::shared_ptr<SceneOperation> op;
};

SceneManager& SceneManager::Get() { return Engine::Current().System<SceneManager>(); }

namespace {
// The operation is already done when the caller receives it, so completed is not raised: nobody
// could have subscribed yet.
std::shared_ptr<SceneOperation> Failed(const std::string& error) {
  auto op = std::make_shared<SceneOperation>();
  op->isDone = true;
  op->progress = 1;
  op->error = error;
  return op;
}
std::string FileOf(const std::string& name) { return "scenes/" + name + ".json"; }
}  // namespace

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto r = std::make_shared<Request>();
  r->name = name;
  r->mode = mode;
  r->sync = true;
  r->frameAsked = Engine::Current().time().frameCount;
  // Not returned to the caller, but OnSceneActivation writes progress and errors to every
  // request's op, so it must exist.
  r->op = std::make_shared<SceneOperation>();
  Get().queue_.push_back(r);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto r = std::make_shared<Request>();
  r->name = name;
  r->mode = mode;
  r->frameAsked = Engine::Current().time().frameCount;
  r->op = std::make_shared<SceneOperation>();
  Get().queue_.push_back(r);
  return r->op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  Scene* s = GetSceneByName(name);
  if (!s) {
    Log::Error("Unloading the scene '{}' failed: it is not loaded", name);
    return Failed("not loaded");
  }
  return UnloadSceneAsync(s);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  if (!scene) return Failed("no scene");
  auto r = std::make_shared<Request>();
  // Only the name is kept, so a scene that is gone by the time the request runs is simply not
  // found, and no stale pointer is used.
  r->name = scene->name();
  r->unload = true;
  r->op = std::make_shared<SceneOperation>();
  Get().queue_.push_back(r);
  return r->op;
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  auto text = Content::Read(FileOf(name));
  if (!text) {
    Log::Error("Scene '{}' couldn't be loaded: {} is missing", name, FileOf(name));
    return nullptr;
  }
  return Get().Activate(name, *text, mode);
}

Scene* SceneManager::LoadSceneFromText(const std::string& name, const std::string& text, LoadSceneMode mode) {
  return Get().Activate(name, text, mode);
}

Scene* SceneManager::Activate(const std::string& name, const std::string& text, LoadSceneMode mode) {
  Engine& e = Engine::Current();
  std::string file = FileOf(name);
  Json j;
  // Both checks come before any unloading, so a malformed file leaves the current scenes as they
  // were.
  if (!SceneFile::Parse(text, file, j)) return nullptr;
  if (!j.is_object() || !j.contains("objects")) {
    Log::Error("{}: a scene is an object with \"objects\"", file);
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // Collected first, because unloading while iterating over the engine's scene list could
    // invalidate the iteration.
    std::vector<Scene*> old;
    for (auto& s : e.scenes())
      if (!e.IsSpecialScene(s.get())) old.push_back(s.get());
    for (Scene* s : old) Unload(s);
  }
  Scene* scene = e.CreateScene(name);
  scene->buildIndex_ = ProjectSettings::BuildIndexOf(name);
  Scene* previous = e.activeScene();
  // Made active before Build, so Awake code that asks for the active scene gets this one. An
  // additive load takes over only when no scene is active.
  if (mode == LoadSceneMode::Single || !previous) e.SetActiveScene(scene);
  SceneFile::Build(j["objects"], file, scene, nullptr);
  if (e.activeScene() != previous) activeChanged_.Raise(previous, e.activeScene());
  loaded_.Raise(scene, mode);
  return scene;
}

void SceneManager::Unload(Scene* s) {
  Engine& e = Engine::Current();
  e.UnloadScene(s, [this](Scene* gone) { unloaded_.Raise(gone); });
}

void SceneManager::OnSceneActivation() {
  Engine& e = Engine::Current();
  long long frame = e.time().frameCount;
  // The fields are set before the event is raised, so handlers see a finished operation; any error
  // has to be stored before this is called.
  auto finish = [](Request& r) {
    r.op->progress = 1;
    r.op->isDone = true;
    r.op->completed.Raise(r.op.get());
  };
  // Every waiting load is read (loads run side by side); activation keeps the order asked.
  for (auto& r : queue_) {
    if (r->unload || r->read) continue;
    // Marked before reading, so a request held in the queue over several frames reads its file
    // only once, even if it is missing.
    r->read = true;
    auto text = Content::Read(FileOf(r->name));
    if (!text) {
      r->op->error = "Scene '" + r->name + "' couldn't be loaded: " + FileOf(r->name) + " is missing";
      continue;
    }
    r->text = std::move(*text);
    r->op->progress = 0.9f;
  }
  while (!queue_.empty()) {
    std::shared_ptr<Request> r = queue_.front();
    if (r->unload) {
      // Removed before any callbacks run, since they may add to queue_; the local shared_ptr keeps
      // the request alive.
      queue_.erase(queue_.begin());
      if (Scene* s = GetSceneByName(r->name)) Unload(s);
      finish(*r);
      continue;
    }
    if (!r->op->error.empty()) {
      queue_.erase(queue_.begin());
      Log::Error("{}", r->op->error);
      finish(*r);
      continue;
    }
    // An asynchronous load asked for in frame 5 stops here in frame 5 (5 >= 5) and can pass in
    // frame 6. Breaking rather than continuing keeps the later requests waiting behind it.
    if (!r->sync && (!r->op->allowSceneActivation || r->frameAsked >= frame)) break;
    queue_.erase(queue_.begin());
    if (!Activate(r->name, r->text, r->mode)) r->op->error = "Scene '" + r->name + "' could not be built";
    finish(*r);
  }
}

Scene* SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
  Engine& e = Engine::Current();
  if (!scene || !scene->isLoaded()) return false;
  Scene* previous = e.activeScene();
  e.SetActiveScene(scene);
  if (previous != scene) Get().activeChanged_.Raise(previous, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : Engine::Current().scenes())
    if (s->name() == name && s->isLoaded()) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() {
  Engine& e = Engine::Current();
  int n = 0;
  for (auto& s : e.scenes())
    if (!e.IsSpecialScene(s.get())) ++n;
  return n;
}

// The index counts only non-special scenes: with a special scene followed by A and B, index 1
// gives B. An index out of range gives null.
Scene* SceneManager::GetSceneAt(int index) {
  Engine& e = Engine::Current();
  int n = 0;
  for (auto& s : e.scenes())
    if (!e.IsSpecialScene(s.get()) && n++ == index) return s.get();
  return nullptr;
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return Get().loaded_; }
Event<Scene*>& SceneManager::sceneUnloaded() { return Get().unloaded_; }
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return Get().activeChanged_; }

}  // namespace engine
