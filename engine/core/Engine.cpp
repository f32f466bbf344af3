/*
 * Owns the game objects, scenes and systems and runs them in a fixed order each frame through
 * Step(). Attaching, enabling, activating and the end of a load all lead to AwakeAndEnable, which
 * queues a script's Start; only a started script gets slots in the update lists. Disabling and
 * destroying go back through DisableComponent. Callbacks may create, disable or destroy objects,
 * so loops around them work on Refs, copies or indices and check the state again after a call.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Logs the exception being handled, naming the object and the callback it escaped from.
void LogEscaped(const Component* c, const char* what) {
  try {
    // Rethrowing lets one place sort the exception by type for both callers. It must run inside a
    // catch block; with no exception in flight the program would end.
    throw;
  } catch (const std::exception& e) {
    Log::Error("Exception in {}.{} on '{}': {}", TypeRegistry::NameOf(c), what, c->name(), e.what());
  } catch (...) {
    Log::Error("Exception in {}.{} on '{}'", TypeRegistry::NameOf(c), what, c->name());
  }
}

template <class F>
void Call(const Component* c, const char* what, F&& fn) {
  try {
    fn();
  } catch (...) {
    LogEscaped(c, what);
  }
}
}  // namespace

Engine::Engine() {
  if (current_) Log::Warning("A second Engine replaces the current one");
  current_ = this;
  // The clock holds a pointer to this engine, so the destructor has to unhook it while this engine
  // is the current one.
  Log::SetClock([this] { return time_.unscaledTime; });
  // Objects can be created before any scene is loaded, and a root needs a scene to belong to.
  activeScene_ = CreateScene("Untitled");
}

Engine::~Engine() {
  // Tear down without callbacks into game code: just free.
  for (auto& [id, go] : owned_) go->MarkDead();
  // All objects are marked before the first one is freed, so a Ref followed during the teardown
  // reads null instead of pointing at freed memory.
  for (auto& [id, o] : byId_) const_cast<Object*>(o)->MarkDead();
  routines_.clear();
  owned_.clear();
  systems_.clear();
  if (current_ == this) {
    current_ = nullptr;
    Log::SetClock(nullptr);
  }
}

Engine& Engine::Current() {
  if (!current_) throw NullReference("no Engine is running");
  return *current_;
}

void Engine::AddSystem(std::type_index t, std::unique_ptr<EngineSystem> s) {
  // Taken before the move below empties the pointer.
  systemsByType_[t] = s.get();
  // An equal order goes after those already there, so systems of the same order run in the order
  // they were added: with 10 and 20 present, a new 10 lands between them.
  auto pos = std::upper_bound(systems_.begin(), systems_.end(), s->Order(),
                              [](int order, const auto& other) { return order < other->Order(); });
  systems_.insert(pos, std::move(s));
}

void Engine::ForEachSystem(void (EngineSystem::*phase)()) {
  // A snapshot: a system created during a phase joins from the next phase on, and its sorted
  // insertion never makes a running system's phase run twice.
  std::vector<EngineSystem*> now;
  now.reserve(systems_.size());
  for (auto& s : systems_) now.push_back(s.get());
  // Each call has its own guard, so a system that throws does not keep the others from running.
  for (EngineSystem* s : now) Guarded("engine system", [&] { (s->*phase)(); });
}

// ---------------------------------------------------------------- frame loop

void Engine::Step(double unscaledDt) {
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = unscaledDt;
  t.unscaledTime += unscaledDt;
  // The cap comes after scaling, so a long hitch moves scaled time by at most maximumDeltaTime,
  // while unscaled time takes it in full.
  t.deltaTime = std::min(unscaledDt * t.timeScale, maximumDeltaTime);
  t.time += t.deltaTime;

  ForEachSystem(&EngineSystem::OnFrameStart);
  RunPhysicsSteps();
  // Starts come after the physics steps and before the updates: a new script gets its first Update
  // in this same frame, but its first FixedUpdate in a later one.
  RunStarts();
  RunList(List::Update);
  RunRoutines();
  RunInvokes();
  ForEachSystem(&EngineSystem::OnTweens);
  ForEachSystem(&EngineSystem::OnAnimators);
  RunList(List::Late);
  ForEachSystem(&EngineSystem::OnCameras);
  RunWaitsOf(WaitKind::EndOfFrame);
  // Runs this late so that objects destroyed during the frame stay valid for late updates, cameras
  // and end-of-frame waits. The second run below takes what scene activation queued.
  RunDestroyQueue();
  ForEachSystem(&EngineSystem::OnSceneActivation);
  RunDestroyQueue();
  ForEachSystem(&EngineSystem::OnFrameEnd);
  PruneRoutines();
}

void Engine::RunPhysicsSteps() {
  TimeState& t = time_;
  t.accumulator += t.deltaTime;
  const double fixed = t.fixedDeltaTime;
  // The most steps one frame may take, at least one. With a cap of 0.1 and a step of 0.02 it is 5;
  // the small addend keeps a quotient rounded to just under 5 from becoming 4.
  int maxSteps = std::max(1, static_cast<int>(std::floor(maximumDeltaTime / fixed + 1e-9)));
  int steps = 0;
  // The same tolerance lets a step run when rounding left the accumulator a hair short of it.
  while (t.accumulator + 1e-9 >= fixed && steps < maxSteps) {
    t.accumulator -= fixed;
    t.fixedTime += fixed;
    t.inFixedStep = true;
    // Scripts go first, so what they set on bodies counts in the physics step that follows;
    // routines waiting for the step resume after it.
    RunList(List::Fixed);
    ForEachSystem(&EngineSystem::OnPhysicsStep);
    RunWaitsOf(WaitKind::FixedStep);
    t.inFixedStep = false;
    ++steps;
  }
  // Whole steps left over at the limit are dropped so that a slow frame does not pile up work for
  // the next. With a step of 0.02, 0.05 left becomes 0.01.
  if (steps == maxSteps && t.accumulator >= fixed) t.accumulator = std::fmod(t.accumulator, fixed);
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  std::vector<Ref<Script>> batch;
  // A script enabled by one of these Starts goes into the emptied queue and waits for the next
  // frame.
  batch.swap(startQueue_);
  // Stable, so scripts of equal order start in the order they were enabled. An entry whose script
  // is gone sorts as 0 and is skipped below.
  std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
    auto* x = a.Get();
    auto* y = b.Get();
    return (x ? x->executionOrder_ : 0) < (y ? y->executionOrder_ : 0);
  });
  for (auto& ref : batch) {
    Script* mb = ref.Get();
    if (!mb || mb->started_) continue;
    mb->startQueued_ = false;
    if (!mb->enableCalled_) continue;  // queued again when it is next enabled
    // Set before the call, so a Start that throws is not tried again.
    mb->started_ = true;
    Call(mb, "Start", [&] { mb->Start(); });
    // Start may have destroyed or disabled its own script, which must then stay out of the lists.
    if (ref.Get() && mb->enableCalled_) {
      AddToList(List::Update, mb);
      AddToList(List::Fixed, mb);
      AddToList(List::Late, mb);
    }
  }
}

std::vector<Script*>& Engine::ListOf(List which) { return lists_[static_cast<int>(which)]; }

// A slot is the script's index in that list, or -1 when it is not in it; whatever moves list
// entries must write the slots again.
int& Engine::SlotOf(List which, Script* mb) {
  switch (which) {
    case List::Update: return mb->updateSlot_;
    case List::Fixed: return mb->fixedSlot_;
    default: return mb->lateSlot_;
  }
}

void Engine::AddToList(List which, Script* mb) {
  // These flags are set by the empty base callbacks, so a script that does not override one is
  // called once, dropped, and not listed again.
  bool skip = which == List::Update ? mb->noUpdate_ : which == List::Fixed ? mb->noFixedUpdate_ : mb->noLateUpdate_;
  int& slot = SlotOf(which, mb);
  if (skip || slot >= 0) return;
  auto& list = ListOf(which);
  // Keep the list sorted by execution order; the common case (order 0, nothing later) appends.
  size_t pos = list.size();
  while (pos > 0 && list[pos - 1] && list[pos - 1]->executionOrder_ > mb->executionOrder_) --pos;
  // Inserting during a pass would shift entries under the running index and call one script twice,
  // so it appends whatever the order. The pass rereads the size and still reaches the new entry.
  if (pos == list.size() || listDepth_[static_cast<int>(which)] > 0) {
    slot = static_cast<int>(list.size());
    list.push_back(mb);
    return;
  }
  list.insert(list.begin() + static_cast<long>(pos), mb);
  // Everything from the insertion point on has moved up by one, the new entry included.
  for (size_t i = pos; i < list.size(); ++i)
    if (list[i]) SlotOf(which, list[i]) = static_cast<int>(i);
}

void Engine::RemoveFromList(List which, Script* mb) {
  int& slot = SlotOf(which, mb);
  if (slot < 0) return;
  // Leaves a hole instead of erasing, because a running pass counts on its indices. Holes are
  // closed at once when no pass runs, otherwise at the end of the outermost one.
  ListOf(which)[static_cast<size_t>(slot)] = nullptr;
  slot = -1;
  listHoles_[static_cast<int>(which)] = true;
  if (listDepth_[static_cast<int>(which)] == 0) Compact(which);
}

void Engine::Compact(List which) {
  auto& list = ListOf(which);
  size_t w = 0;
  // The write index never overtakes the read index, so this works in place and keeps the order: A,
  // hole, B becomes A, B and B's slot goes from 2 to 1.
  for (size_t r = 0; r < list.size(); ++r) {
    if (!list[r]) continue;
    list[w] = list[r];
    SlotOf(which, list[w]) = static_cast<int>(w);
    ++w;
  }
  list.resize(w);
  listHoles_[static_cast<int>(which)] = false;
}

namespace {
// One pass over an update list. The try block wraps the whole pass (no per-call set-up cost); an
// exception logs, skips that behaviour and the pass goes on from the next one.
template <void (Script::*Fn)(), bool Script::*NoOverride>
void RunPass(std::vector<Script*>& list, const char* what, const std::function<void(Script*)>& drop) {
  // Declared outside the try block so that the position survives an exception.
  size_t i = 0;
  for (;;) {
    try {
      for (; i < list.size(); ++i) {
        Script* mb = list[i];
        if (!mb) continue;
        (mb->*Fn)();
        // The callback may have taken the script out of the list, so the slot is compared before
        // dropping it.
        if (mb->*NoOverride && list[i] == mb) drop(mb);
      }
      return;
    } catch (...) {
      // The slot is empty if the script was removed before it threw; then there is nothing left to
      // name in the log.
      if (Script* mb = list[i]) LogEscaped(mb, what);
    }
    ++i;
  }
}
}  // namespace

void Engine::RunList(List which) {
  auto& list = ListOf(which);
  int idx = static_cast<int>(which);
  // A depth and not a flag, so a nested pass over the same list does not compact it under the
  // outer one.
  ++listDepth_[idx];
  auto drop = [this, which](Script* mb) { RemoveFromList(which, mb); };
  switch (which) {
    case List::Update: RunPass<&Script::Update, &Script::noUpdate_>(list, "Update", drop); break;
    case List::Fixed: RunPass<&Script::FixedUpdate, &Script::noFixedUpdate_>(list, "FixedUpdate", drop); break;
    case List::Late: RunPass<&Script::LateUpdate, &Script::noLateUpdate_>(list, "LateUpdate", drop); break;
  }
  --listDepth_[idx];
  if (listDepth_[idx] == 0 && listHoles_[idx]) Compact(which);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, Transform* parent, Scene* scene) {
  std::unique_ptr<GameObject> go(new GameObject());
  GameObject* raw = go.get();
  raw->SetName(name);
  owned_[raw->GetInstanceID()] = std::move(go);
  RegisterObject(raw);
  auto t = std::make_unique<Transform>();
  raw->transform_ = t.get();
  // The transform is wired by hand and does not pass through OnAttached. Marking it awoken keeps
  // AwakeAndEnable from calling its Awake.
  t->gameObject_ = raw;
  t->awoken_ = true;
  RegisterObject(t.get());
  raw->components_.push_back(std::move(t));
  if (parent) {
    // A parent decides the scene, and the scene argument is then ignored. Only objects without a
    // parent are listed in a scene's roots.
    raw->scene_ = parent->gameObject()->scene_;
    parent->children_.push_back(raw->transform_);
    raw->transform_->parent_ = parent;
  } else {
    if (!scene) scene = activeScene_ ? activeScene_ : CreateScene("Untitled");
    raw->scene_ = scene;
    scene->roots_.push_back(raw);
  }
  // Comes last because it reads the parent and scene links set above.
  RefreshActive(raw);
  return raw;
}

void Engine::RegisterObject(Object* o) { byId_[o->GetInstanceID()] = o; }
void Engine::UnregisterObject(Object* o) { byId_.erase(o->GetInstanceID()); }

Object* Engine::FindByInstanceId(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

int Engine::ExecutionOrderOf(const Component* c) const {
  std::type_index t = typeid(*c);
  if (auto it = executionOrder_.find(t); it != executionOrder_.end()) return it->second;
  // Project settings name classes; resolve once per type.
  const auto& byName = ProjectSettings::executionOrder();
  int order = 0;
  if (!byName.empty())
    if (auto it = byName.find(TypeRegistry::NameOf(c)); it != byName.end()) order = it->second;
  // The 0 of a class that is not listed is stored too, so the name lookup is not repeated for it.
  executionOrder_[t] = order;
  return order;
}

void Engine::OnAttached(Component* c) {
  RegisterObject(c);
  // Must be known before waking, since the start queue and the update lists sort by it.
  c->executionOrder_ = ExecutionOrderOf(c);
  GameObject* go = c->gameObject_;
  // On an inactive object the wake-up is left to Activate, and during a load to EndLoad.
  if (go->activeInHierarchy_ && !loading()) AwakeAndEnable(c);
}

void Engine::AwakeAndEnable(Component* c) {
  if (!c->IsAlive()) return;
  if (!c->awoken_) {
    // Set before the callbacks, so one that toggles the object cannot cause a second Awake. Awake
    // does not depend on enabled(); only the enabling below does.
    c->awoken_ = true;
    Call(c, "Awake", [&] { c->EngineAwake(); });
    if (auto* mb = dynamic_cast<Script*>(c)) Call(c, "Awake", [&] { mb->Awake(); });
  }
  // Checked afresh because Awake may have disabled, deactivated or destroyed the component.
  if (c->IsAlive() && c->gameObject_->activeInHierarchy_ && c->enabled()) EnableComponent(c);
}

void Engine::EnableComponent(Component* c) {
  if (c->enableCalled_) return;
  c->enableCalled_ = true;
  Call(c, "OnEnable", [&] { c->EngineEnabled(); });
  auto* mb = dynamic_cast<Script*>(c);
  if (!mb) return;
  Call(c, "OnEnable", [&] { mb->OnEnable(); });
  // OnEnable may have switched the script off again, and then it must not be queued.
  if (!mb->IsAlive() || !mb->enableCalled_) return;
  // Start runs once in a script's life, so one that has started goes straight back into the lists.
  if (mb->started_) {
    AddToList(List::Update, mb);
    AddToList(List::Fixed, mb);
    AddToList(List::Late, mb);
  } else if (!mb->startQueued_) {
    mb->startQueued_ = true;
    startQueue_.emplace_back(mb);
  }
}

void Engine::DisableComponent(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  if (auto* mb = dynamic_cast<Script*>(c)) {
    // Out of the lists before the callback, so no update follows OnDisable. The script's callback
    // comes before the engine hook, the reverse of enabling.
    RemoveFromList(List::Update, mb);
    RemoveFromList(List::Fixed, mb);
    RemoveFromList(List::Late, mb);
    Call(c, "OnDisable", [&] { mb->OnDisable(); });
  }
  Call(c, "OnDisable", [&] { c->EngineDisabled(); });
}

void Engine::OnEnabledChanged(Component* c) {
  // Only the stored flag changes in these cases; Activate or EndLoad reads it when the object
  // wakes.
  if (!c->gameObject_->activeInHierarchy_ || loading()) return;
  if (c->enabled()) AwakeAndEnable(c);
  else DisableComponent(c);
}

void Engine::RefreshActive(GameObject* go) {
  Transform* parent = go->transform_->parent_;
  // A root counts as having an active parent unless it has no scene or sits in a scene of
  // prototypes.
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_
                             : (go->scene_ && !go->scene_->prototypes_);
  bool now = parentActive && go->activeSelf_;
  // This also ends the recursion: a child switched off by itself stays inactive when its parent
  // comes on, so its subtree is not visited.
  if (now == go->activeInHierarchy_) return;
  if (now) Activate(go);
  else Deactivate(go);
}

void Engine::Activate(GameObject* go) {
  go->activeInHierarchy_ = true;
  if (loading()) {
    // During a load only the active state is set; EndLoad wakes the components once the whole
    // batch is there.
    pendingActivation_.emplace_back(go);
  } else {
    // Components added by a callback are handled by OnAttached; index loop tolerates growth.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      if (!go->IsAlive() || !go->activeInHierarchy_) return;
      AwakeAndEnable(go->components_[i].get());
    }
  }
  // Copied because a callback may reparent children while the loop runs.
  std::vector<Transform*> kids = go->transform_->children_;
  for (Transform* k : kids)
    if (k->IsAlive() && go->activeInHierarchy_) RefreshActive(k->gameObject());
}

void Engine::Deactivate(GameObject* go) {
  go->activeInHierarchy_ = false;
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    DisableComponent(c);
    // Deactivation stops routines, while disabling just the script leaves them running.
    if (auto* mb = dynamic_cast<Script*>(c)) StopRoutinesOf(mb);
  }
  std::vector<Transform*> kids = go->transform_->children_;
  for (Transform* k : kids)
    if (k->IsAlive()) RefreshActive(k->gameObject());
}

void Engine::EndLoad() {
  // Loads can nest, and only the end of the outermost one wakes anything.
  if (--loadDepth_ > 0) return;
  std::vector<Ref<GameObject>> batch;
  batch.swap(pendingActivation_);
  std::vector<Ref<Component>> comps;
  for (auto& g : batch)
    if (GameObject* go = g.Get())
      for (auto& c : go->components_) comps.emplace_back(c.get());
  // Sorted across all loaded objects and not per object, so execution order holds for the whole
  // batch. No callback has run since the Refs were gathered, so they can be followed unchecked
  // here.
  std::stable_sort(comps.begin(), comps.end(), [](const auto& a, const auto& b) {
    return a.Get()->executionOrder_ < b.Get()->executionOrder_;
  });
  for (auto& ref : comps) {
    Component* c = ref.Get();
    // An earlier callback in this batch may have destroyed or deactivated this one.
    if (c && c->gameObject_->activeInHierarchy_) AwakeAndEnable(c);
  }
}

void Engine::QueueDestroy(Object* o, float delay) {
  if (!o || !o->IsAlive()) return;
  if (delay > 0) {
    // Due on scaled time: a delay of 2 asked for at time 10 falls due at 12, and later when time
    // is slowed.
    timedDestroys_.push_back({Ref<Object>(o), time_.time + delay});
    return;
  }
  if (dynamic_cast<Transform*>(o)) {
    Log::Error("Destroying a Transform is not allowed; destroy its game object instead");
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    // Asking twice in one frame queues the object once.
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
  }
  destroyQueue_.emplace_back(o);
}

void Engine::RunDestroyQueue() {
  // Loops until the queue stays empty, so whatever OnDestroy callbacks queue goes in the same run.
  // The swap keeps those additions out of the vector being walked.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(destroyQueue_);
    for (auto& r : batch)
      if (Object* o = r.Get()) DestroyNow(o);
  }
}

void Engine::DestroyNow(Object* o) {
  if (!o || !o->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(go);
  else if (dynamic_cast<Transform*>(o)) Log::Error("Destroying a Transform is not allowed");
  else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
  else {
    // Data assets and other plain objects: just mark them gone.
    o->MarkDead();
    UnregisterObject(o);
  }
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  // Comes first, so an enabled script gets OnDisable before OnDestroy.
  DisableComponent(c);
  auto* mb = dynamic_cast<Script*>(c);
  if (mb) StopRoutinesOf(mb);
  // A component that never woke gets no OnDestroy, and the flag keeps a callback that destroys it
  // again from causing a second one.
  if (c->awoken_ && !c->destroyedCalled_) {
    c->destroyedCalled_ = true;
    if (mb) Call(c, "OnDestroy", [&] { mb->OnDestroy(); });
    Call(c, "OnDestroy", [&] { c->EngineDestroyed(); });
  }
  if (!c->IsAlive()) return;
  // The erase below frees the component, so Refs and the id lookup must let go of it before that.
  c->MarkDead();
  UnregisterObject(c);
  auto& comps = go->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

void Engine::DestroyObjectNow(GameObject* go) {
  // Gather the subtree first: callbacks may reshape the hierarchy.
  std::vector<Ref<GameObject>> subtree;
  go->VisitSubtree(true, [&](const GameObject* g) {
    subtree.emplace_back(const_cast<GameObject*>(g));
    return true;
  });
  // Cleared first, so a refresh caused by a callback finds the object inactive and cannot wake it
  // again.
  go->activeSelf_ = false;
  if (go->activeInHierarchy_) Deactivate(go);
  for (auto& ref : subtree) {
    GameObject* g = ref.Get();
    if (!g) continue;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (auto* mb = dynamic_cast<Script*>(c)) StopRoutinesOf(mb);
      if (c->awoken_ && !c->destroyedCalled_ && c != g->transform_) {
        c->destroyedCalled_ = true;
        if (auto* mb = dynamic_cast<Script*>(c)) Call(c, "OnDestroy", [&] { mb->OnDestroy(); });
        Call(c, "OnDestroy", [&] { c->EngineDestroyed(); });
      }
    }
  }
  if (!go->IsAlive()) return;
  // Unlink from the parent or the scene's roots.
  Transform* t = go->transform_;
  if (t->parent_) {
    auto& sib = t->parent_->children_;
    // Only the top object is unlinked, as the rest of the subtree goes with it.
    sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
    t->parent_ = nullptr;
  } else if (go->scene_) {
    auto& roots = go->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  }
  std::vector<GameObject*> doomed;
  for (auto& ref : subtree)
    if (GameObject* g = ref.Get()) doomed.push_back(g);
  // The whole subtree is marked dead before any of it is freed, so no Ref into it still resolves
  // while destructors run.
  for (GameObject* g : doomed) {
    for (auto& c : g->components_) {
      c->MarkDead();
      UnregisterObject(c.get());
    }
    g->MarkDead();
    UnregisterObject(g);
  }
  // Tokens are dead and nothing calls out any more: free.
  for (GameObject* g : doomed) owned_.erase(g->GetInstanceID());
}

void Engine::MoveToScene(GameObject* root, Scene* scene) {
  // Only roots move between scenes; children follow their root.
  if (!root || !scene || root->transform_->parent_) return;
  if (root->scene_ == scene) return;
  if (root->scene_) {
    auto& roots = root->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
  }
  scene->roots_.push_back(root);
  // Each object stores its scene, so the whole subtree has to be updated.
  root->VisitSubtree(true, [&](const GameObject* g) {
    const_cast<GameObject*>(g)->scene_ = scene;
    return true;
  });
  // Moving into or out of a scene of prototypes changes whether the object is active.
  RefreshActive(root);
}

void Engine::MoveToDontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  if (obj->transform_->parent_) {
    Log::Warning("DontDestroyOnLoad only works for root objects: '{}'", obj->name());
    return;
  }
  MoveToScene(obj, dontDestroyOnLoadScene());
}

// ---------------------------------------------------------------- scenes

Scene* Engine::CreateScene(const std::string& name, bool prototypes) {
  auto s = std::make_unique<Scene>();
  s->name_ = name;
  s->handle_ = nextSceneHandle_++;
  s->loaded_ = true;
  s->prototypes_ = prototypes;
  Scene* raw = s.get();
  scenes_.push_back(std::move(s));
  return raw;
}

Scene* Engine::dontDestroyOnLoadScene() {
  if (!ddol_) ddol_ = CreateScene("DontDestroyOnLoad");
  return ddol_;
}

Scene* Engine::prototypeScene() {
  // The flag makes RefreshActive keep the roots here inactive, so templates do not wake.
  if (!prototypes_) prototypes_ = CreateScene("Templates", true);
  return prototypes_;
}

void Engine::UnloadScene(Scene* s, const std::function<void(Scene*)>& beforeFree) {
  if (!s) return;
  // Copied because destroying a root takes it out of the scene's own list.
  std::vector<Ref<GameObject>> roots(s->roots_.begin(), s->roots_.end());
  for (auto& r : roots)
    if (GameObject* g = r.Get()) DestroyNow(g);
  s->loaded_ = false;
  if (activeScene_ == s) activeScene_ = nullptr;
  if (beforeFree) beforeFree(s);
  // Cleared again because the callback may have made this scene active, and it is about to be
  // freed.
  if (activeScene_ == s) activeScene_ = nullptr;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [s](const auto& p) { return p.get() == s; });
  if (it != scenes_.end()) scenes_.erase(it);
  // Falls back on the first ordinary scene left. With none, it stays null and CreateObject makes a
  // scene when it next needs one.
  if (!activeScene_)
    for (auto& other : scenes_)
      if (other.get() != ddol_ && other.get() != prototypes_) {
        activeScene_ = other.get();
        break;
      }
}

std::vector<GameObject*> Engine::AllRoots() const {
  std::vector<GameObject*> out;
  for (auto& s : scenes_)
    if (s.get() != ddol_ && !s->prototypes_) out.insert(out.end(), s->roots_.begin(), s->roots_.end());
  // Persistent roots come after those of the ordinary scenes, whatever the order of creation.
  if (ddol_) out.insert(out.end(), ddol_->roots_.begin(), ddol_->roots_.end());
  return out;
}

// ---------------------------------------------------------------- application

void Engine::Quit(int code) {
  // The first call wins: one made from OnApplicationQuit returns here and the first code is kept.
  if (quitRequested_) return;
  quitRequested_ = true;
  quitCode_ = code;
  ForEachLiveBehaviour([](Script* mb) { Call(mb, "OnApplicationQuit", [&] { mb->OnApplicationQuit(); }); });
  ForEachSystem(&EngineSystem::OnQuit);
}

void Engine::SendApplicationPause(bool paused) {
  ForEachLiveBehaviour(
      [&](Script* mb) { Call(mb, "OnApplicationPause", [&] { mb->OnApplicationPause(paused); }); });
}

void Engine::SendApplicationFocus(bool focused) {
  ForEachLiveBehaviour(
      [&](Script* mb) { Call(mb, "OnApplicationFocus", [&] { mb->OnApplicationFocus(focused); }); });
}

void Engine::ForEachLiveBehaviour(const std::function<void(Script*)>& fn) {
  // Gathered before the first call, since callbacks may change the hierarchy. A script destroyed
  // by an earlier callback is skipped below, and one created meanwhile is not called.
  std::vector<Ref<Script>> live;
  for (GameObject* root : AllRoots())
    root->VisitSubtree(false, [&](const GameObject* g) {
      for (auto& c : g->components_)
        if (auto* mb = dynamic_cast<Script*>(c.get()); mb && mb->enableCalled_) live.emplace_back(mb);
      return true;
    });
  for (auto& r : live)
    if (Script* mb = r.Get()) fn(mb);
}

}  // namespace engine
