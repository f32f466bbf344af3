#pragma once
// CameraSystem: the run's cameras. It keeps the live virtual cameras in the order they were
// switched on, the brains, the render cameras and the dolly carts. Carts move after the tweens
// (so game code and tweens have moved their positions by then, and LateUpdate sees the placed
// carts); in the cameras phase every live virtual camera works out its shot, then every brain
// picks and shows one.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;
class CameraBrain;
class Camera;
class DollyCart;

class CameraSystem : public EngineSystem {
 public:
  static CameraSystem& Get();
  int Order() const override { return 100; }  // after the other systems of a phase
  void OnTweens() override;
  void OnCameras() override;

  void Add(VirtualCamera* cam);
  void Remove(VirtualCamera* cam);
  void Add(CameraBrain* brain);
  void Remove(CameraBrain* brain);
  void Add(Camera* cam);
  void Remove(Camera* cam);
  void Add(DollyCart* cart);
  void Remove(DollyCart* cart);

  // Highest priority among the live virtual cameras; ties go to the one switched on last.
  VirtualCamera* Pick() const;
  bool IsShown(const VirtualCamera* cam) const;
  Camera* mainCamera() const;

 private:
  template <class T>
  static void AddOnce(std::vector<Ref<T>>& list, T* item);
  template <class T>
  static void Drop(std::vector<Ref<T>>& list, T* item);
  std::vector<Ref<VirtualCamera>> virtualCameras_;  // oldest switch-on first
  std::vector<Ref<CameraBrain>> brains_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<DollyCart>> carts_;
};

}  // namespace engine
