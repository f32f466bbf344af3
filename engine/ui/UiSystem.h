#pragma once
// Runs the UI's own clock work once a frame in the tween phase, on real (unscaled) time: the
// intro/outro animations that are playing and the inertia of scroll views. Holds weak handles, so
// a widget destroyed mid-frame is skipped; widgets add and remove themselves.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class UiAnimation;
class ScrollRect;

class UiSystem : public EngineSystem {
 public:
  // The current engine's UI system (made on first use) / the existing one or nullptr.
  static UiSystem& Current();
  static UiSystem* Find();

  void Add(UiAnimation* a);
  void Remove(UiAnimation* a);
  void Add(ScrollRect* s);
  void Remove(ScrollRect* s);

  void OnTweens() override;

 private:
  std::vector<Ref<UiAnimation>> animations_;
  std::vector<Ref<ScrollRect>> scrollRects_;
};

}  // namespace engine
