#pragma once
// The Engine: owner of every object, scene and subsystem, and the frame loop.
//
// Frame order (one Step): time advances; OnFrameStart of systems; physics steps while the scaled
// accumulator holds a fixed step (FixedUpdate, systems' OnPhysicsStep, physics-step waits), capped
// by maximumDeltaTime; pending Starts; Update; routines, delayed calls and timed destroys; tweens;
// animators; LateUpdate; cameras; end-of-frame waits; deferred destruction; scene activation;
// OnFrameEnd of systems (the prefs flush).
//
// Lifecycle: a component is live while its object is active in the hierarchy and it is enabled.
// On first activation Awake runs, then OnEnable when enabled, both at once inside the call that
// caused them. Start runs in the pending-Starts phase before the component's first Update. While
// a scene is being built (BeginLoad/EndLoad) these callbacks are held back and then run in
// execution order, then scene order.
//
// Update lists are flat arrays of behaviours sorted by execution order; removal leaves a hole
// that is compacted after the pass. A behaviour whose Update is the base one drops out of the list
// after its first call, so only real overrides cost a call per frame.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Component;
class Script;
class Transform;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent() { return current_; }

  // One frame of `unscaledDt` simulated seconds.
  void Step(double unscaledDt);
  TimeState& time() { return time_; }
  double maximumDeltaTime = 1.0 / 3.0;

  template <class T>
  T& System() {
    auto it = systemsByType_.find(typeid(T));
    if (it != systemsByType_.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>();
    T& ref = *sys;
    AddSystem(typeid(T), std::move(sys));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systemsByType_.find(typeid(T));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Objects.
  GameObject* CreateObject(const std::string& name, Transform* parent, Scene* scene = nullptr);
  Object* FindByInstanceId(int id) const;
  void RegisterObject(Object* o);
  void UnregisterObject(Object* o);
  void QueueDestroy(Object* o, float delay);
  void DestroyNow(Object* o);
  void MoveToScene(GameObject* root, Scene* scene);
  void MoveToDontDestroyOnLoad(GameObject* obj);

  // Scenes.
  Scene* CreateScene(const std::string& name, bool prototypes = false);
  // Destroys the scene's objects; `beforeFree` sees the emptied scene before it is freed.
  void UnloadScene(Scene* s, const std::function<void(Scene*)>& beforeFree = {});
  bool IsSpecialScene(const Scene* s) const { return s && (s == ddol_ || s == prototypes_); }
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene* s) { activeScene_ = s; }
  Scene* dontDestroyOnLoadScene();
  Scene* prototypeScene();
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // Every loaded, non-prototype scene's roots in hierarchy order (DontDestroyOnLoad last).
  std::vector<GameObject*> AllRoots() const;

  // Building scenes: lifecycle callbacks of objects made meanwhile wait for EndLoad.
  void BeginLoad() { ++loadDepth_; }
  void EndLoad();
  bool loading() const { return loadDepth_ > 0; }

  // Execution order per component type (project settings).
  void SetExecutionOrder(std::type_index t, int order) { executionOrder_[t] = order; }
  int ExecutionOrderOf(const Component* c) const;

  // Lifecycle entry points used by GameObject / Component.
  void OnAttached(Component* c);
  void RefreshActive(GameObject* go);
  void OnEnabledChanged(Component* c);

  // Routines and delayed calls.
  Coroutine StartRoutine(Script* host, Routine r, std::string name = {});
  Coroutine StartTask(Routine r, std::string name = {});
  void StopRoutine(const std::shared_ptr<RoutineState>& s);
  void StopRoutinesOf(Script* host, const std::string* name = nullptr);
  void AddInvoke(Script* host, const std::string& method, float delay, float rate);
  void CancelInvokes(Script* host, const std::string* method);
  bool IsInvoking(const Script* host, const std::string* method) const;

  // Application.
  void Quit(int code);
  bool quitRequested() const { return quitRequested_; }
  int quitCode() const { return quitCode_; }
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // Visits live behaviours of every loaded scene (for application messages).
  void ForEachLiveBehaviour(const std::function<void(Script*)>& fn);

 private:
  struct Invocation {
    Ref<Script> host;
    std::string method;
    double due;
    double rate;  // < 0: once
    long long frameAdded;
    bool cancelled = false;
  };
  struct TimedDestroy {
    Ref<Object> obj;
    double due;
  };
  enum class List { Update, Fixed, Late };

  void AddSystem(std::type_index t, std::unique_ptr<EngineSystem> s);
  void RunPhysicsSteps();
  void RunStarts();
  void RunList(List which);
  void RunRoutines();
  void RunInvokes();
  void RunWaitsOf(WaitKind kind);
  void RunDestroyQueue();
  void ForEachSystem(void (EngineSystem::*phase)());
  void ResumeRoutine(const std::shared_ptr<RoutineState>& s);
  bool WaitSatisfied(const RoutineState& s) const;
  void PruneRoutines();

  void Activate(GameObject* go);          // became active in hierarchy
  void Deactivate(GameObject* go);        // left it
  void AwakeAndEnable(Component* c);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void DestroyComponentNow(Component* c);
  void DestroyObjectNow(GameObject* go);
  void AddToList(List which, Script* mb);
  void RemoveFromList(List which, Script* mb);
  std::vector<Script*>& ListOf(List which);
  int& SlotOf(List which, Script* mb);
  void Compact(List which);

  static Engine* current_;
  TimeState time_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;

  std::unordered_map<int, std::unique_ptr<GameObject>> owned_;
  std::unordered_map<int, Object*> byId_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* ddol_ = nullptr;
  Scene* prototypes_ = nullptr;
  int nextSceneHandle_ = 1;

  std::vector<Script*> lists_[3];
  int listDepth_[3] = {0, 0, 0};
  bool listHoles_[3] = {false, false, false};
  std::vector<Ref<Script>> startQueue_;

  std::vector<std::shared_ptr<RoutineState>> routines_;
  int routineDepth_ = 0;
  std::vector<Invocation> invokes_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;

  int loadDepth_ = 0;
  std::vector<Ref<GameObject>> pendingActivation_;
  mutable std::unordered_map<std::type_index, int> executionOrder_;

  bool quitRequested_ = false;
  int quitCode_ = 0;
};

}  // namespace engine
