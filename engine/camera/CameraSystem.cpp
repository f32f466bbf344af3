/*
 * Holds the lists that camera components enter when switched on and leave when switched off, and
 * drives their frame. OnTweens moves the carts; OnCameras updates the virtual cameras, picks one
 * and hands the same pick to the brains. List order matters, since it settles ties in Pick and
 * decides which tagged camera is the main one.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

CameraSystem& CameraSystem::Get() { return Engine::Current().System<CameraSystem>(); }

template <class T>
void CameraSystem::AddOnce(std::vector<Ref<T>>& list, T* item) {
  // Dropping first keeps an item from being listed, and so updated, twice, and makes it the
  // newest: adding A, B, A leaves B, A.
  Drop(list, item);
  list.emplace_back(item);
}

template <class T>
void CameraSystem::Drop(std::vector<Ref<T>>& list, T* item) {
  // Entries whose object is gone are swept out on the same pass.
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

void CameraSystem::Add(VirtualCamera* cam) { AddOnce(virtualCameras_, cam); }
void CameraSystem::Remove(VirtualCamera* cam) { Drop(virtualCameras_, cam); }
void CameraSystem::Add(CameraBrain* brain) { AddOnce(brains_, brain); }
void CameraSystem::Remove(CameraBrain* brain) { Drop(brains_, brain); }
void CameraSystem::Add(Camera* cam) { AddOnce(cameras_, cam); }
void CameraSystem::Remove(Camera* cam) { Drop(cameras_, cam); }
void CameraSystem::Add(DollyCart* cart) { AddOnce(carts_, cart); }
void CameraSystem::Remove(DollyCart* cart) { Drop(carts_, cart); }

VirtualCamera* CameraSystem::Pick() const {
  VirtualCamera* best = nullptr;
  // With priorities 10, 20, 20 the third camera is picked.
  for (auto& r : virtualCameras_)  // later entries win ties
    if (VirtualCamera* c = r.Get(); c && (!best || c->priority() >= best->priority())) best = c;
  return best;
}

bool CameraSystem::IsShown(const VirtualCamera* cam) const {
  for (auto& r : brains_)
    if (CameraBrain* b = r.Get(); b && b->Shows(cam)) return true;
  return false;
}

Camera* CameraSystem::mainCamera() const {
  for (auto& r : cameras_)
    if (Camera* c = r.Get(); c && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

void CameraSystem::OnTweens() {
  float dt = Time::deltaTime();
  // The loop runs over a copy, so a cart switched on or off meanwhile cannot invalidate the
  // iteration; one destroyed meanwhile reads as null and is skipped.
  std::vector<Ref<DollyCart>> carts = carts_;
  for (auto& r : carts)
    if (DollyCart* c = r.Get()) c->Advance(dt);
}

void CameraSystem::OnCameras() {
  float dt = Time::deltaTime();
  std::vector<Ref<VirtualCamera>> cams = virtualCameras_;
  for (auto& r : cams)
    if (VirtualCamera* c = r.Get()) c->UpdateState(dt);
  // Picking after the updates takes in cameras that were switched on or off during them.
  VirtualCamera* pick = Pick();
  std::vector<Ref<CameraBrain>> brains = brains_;
  for (auto& r : brains)
    if (CameraBrain* b = r.Get()) b->UpdateBrain(pick, dt);
}

}  // namespace engine
