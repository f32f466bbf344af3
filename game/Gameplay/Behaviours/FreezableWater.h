#pragma once
// FreezableWater: the shared part of the freezable water visuals. Scrollers of type S take the
// "To" speeds on the first frame and again on a freeze (Pause), which shows the frozen mesh; a
// thaw (Play) hides the mesh, records the scrollers' speeds in the "From" lists and lets the water
// run at the "To" speeds. Speed lists shorter than the scrollers are a warning: the component
// switches itself off and leaves the speeds alone.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Behaviours/IToggle.h"
#include "game/Gameplay/Behaviours/RandomUVAnimator.h"
#include "game/Gameplay/Behaviours/UVScroller.h"

namespace game {

inline void SetScrollSpeed(UVScroller& s, float x, float y) {
  s.horizontalSpeed = x;
  s.verticalSpeed = y;
}
inline void SetScrollSpeed(RandomUVAnimator& s, float x, float y) {
  s.xSpeed = x;
  s.ySpeed = y;
}
inline float ScrollSpeedX(const UVScroller& s) { return s.horizontalSpeed; }
inline float ScrollSpeedY(const UVScroller& s) { return s.verticalSpeed; }
inline float ScrollSpeedX(const RandomUVAnimator& s) { return s.xSpeed; }
inline float ScrollSpeedY(const RandomUVAnimator& s) { return s.ySpeed; }

template <class S>
class FreezableWater : public engine::Script, public IToggle {
 public:
  std::vector<engine::Ref<S>> waterfall;
  engine::Ref<engine::GameObject> FrozenMesh;
  std::vector<float> waterfallXSpeedTo;
  std::vector<float> waterfallYSpeedTo;
  std::vector<float> waterfallXSpeedFrom;
  std::vector<float> waterfallYSpeedFrom;

  void Start() override {
    if (!SpeedsCover()) {
      engine::Log::Warning("[{0}] '{1}' has fewer speeds than scrollers; it switches off", kind(), name());
      SetEnabled(false);
      return;
    }
    FlowAtTargetSpeeds();
  }

  void Pause() override {
    if (engine::GameObject* mesh = FrozenMesh.Get()) mesh->SetActive(true);
    if (SpeedsCover()) FlowAtTargetSpeeds();
  }

  void Play() override {
    if (engine::GameObject* mesh = FrozenMesh.Get()) mesh->SetActive(false);
    if (!SpeedsCover()) return;
    waterfallXSpeedFrom.assign(waterfall.size(), 0.f);
    waterfallYSpeedFrom.assign(waterfall.size(), 0.f);
    for (size_t i = 0; i < waterfall.size(); ++i) {
      if (S* s = waterfall[i].Get()) {
        waterfallXSpeedFrom[i] = ScrollSpeedX(*s);
        waterfallYSpeedFrom[i] = ScrollSpeedY(*s);
      }
    }
    FlowAtTargetSpeeds();
  }

 protected:
  virtual const char* kind() const = 0;

  // Members of this base seen as members of the water class W, for W's binding.
  template <class W, class F>
  static F W::*Own(F FreezableWater::*member) {
    return member;
  }
  template <class W>
  static void BindWater(engine::ClassBinder<W>& b) {
    b.Field("waterfall", Own<W>(&FreezableWater::waterfall))
        .Field("FrozenMesh", Own<W>(&FreezableWater::FrozenMesh))
        .Field("waterfallXSpeedTo", Own<W>(&FreezableWater::waterfallXSpeedTo))
        .Field("waterfallYSpeedTo", Own<W>(&FreezableWater::waterfallYSpeedTo))
        .Field("waterfallXSpeedFrom", Own<W>(&FreezableWater::waterfallXSpeedFrom))
        .Field("waterfallYSpeedFrom", Own<W>(&FreezableWater::waterfallYSpeedFrom))
        .Method("Play", static_cast<void (W::*)()>(&W::Play))
        .Method("Pause", static_cast<void (W::*)()>(&W::Pause));
  }

 private:
  bool SpeedsCover() const {
    return waterfallXSpeedTo.size() >= waterfall.size() && waterfallYSpeedTo.size() >= waterfall.size();
  }
  void FlowAtTargetSpeeds() {
    for (size_t i = 0; i < waterfall.size(); ++i)
      if (S* s = waterfall[i].Get()) SetScrollSpeed(*s, waterfallXSpeedTo[i], waterfallYSpeedTo[i]);
  }
};

}  // namespace game
