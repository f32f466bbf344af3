#pragma once
// FadeObjectBlockingObject: makes the scenery between the gameplay camera and the controlled
// character see-through. A sight ray every 1 / ChecksPerSecond s collects up to ten hits into a
// fixed array; a newly hit fading object fades out (its transparent material shows at once), one
// no longer hit fades back in and gets its own materials back when the fade ends. At most one fade
// runs per object; objects are told apart by the position they woke at.
#include <array>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/RayHit.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class FadingObject;

enum class FadeMode { Transparent = 0, Fade = 1 };

class FadeObjectBlockingObject : public engine::Script {
 public:
  static constexpr int kMaxHits = 10;

  int LayerMask = ~0;
  engine::Ref<engine::Transform> Player_1, Player_2;
  engine::Ref<engine::Camera> Camera;
  float FadedAlpha = 0.33f;
  FadeMode FadingMode = FadeMode::Transparent;
  float ChecksPerSecond = 10.f;
  int FadeFPS = 30;
  float FadeSpeed = 1.f;
  std::vector<engine::Ref<FadingObject>> ObjectsBlockingView;
  std::vector<int> IndexesToClear;
  std::vector<std::pair<engine::Ref<FadingObject>, engine::Coroutine>> RunningCoroutines;
  std::array<engine::RayHit, kMaxHits> Hits;
  int hits = 0;

  void Start() override;
  engine::Routine CheckForObjects();
  engine::Routine FadeObjectOut(engine::Ref<FadingObject> object);
  engine::Routine FadeObjectIn(engine::Ref<FadingObject> object);
  void FadeObjectsNoLongerBeingHit();
  FadingObject* GetFadingObjectFromHit(const engine::RayHit& hit) const;
  void ClearHits();

  static void Bind(engine::ClassBinder<FadeObjectBlockingObject>& b);

 private:
  void Check();
  void Restart(FadingObject* object, engine::Routine fade);
  void Forget(FadingObject* object);
  bool IsBlocking(const FadingObject& object) const;
};

}  // namespace game
