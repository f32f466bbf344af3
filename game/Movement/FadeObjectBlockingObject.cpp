/*
 * Casts a ray from the camera to the controlled character several times a second, fades out the
 * fading objects it meets and fades them back in once it misses them. `Hits` holds one cast's
 * results, `ObjectsBlockingView` the objects now treated as in the way, and `RunningCoroutines` at
 * most one live fade per object. Check compares the first two and passes each change to Restart,
 * which replaces the object's fade; a fade that finishes removes its own entry through Forget.
 */
#include "game/Movement/FadeObjectBlockingObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"
#include "game/Movement/FadingObject.h"

namespace game {

namespace {

// The current level: the loader's indexed slot, else the level it holds as current (season 3's
// levels have no slot in the array).
LevelHandler* ShownLevel() {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->gameplayLevelsHandler) return nullptr;
  GameplayLevelsHandler* loader = hub->gameplayLevelsHandler.Get();
  int index = loader->currentLevelIndex;
  // An index out of range and an empty slot both fall through to the held level.
  if (index >= 0 && index < static_cast<int>(loader->levelArrayIndex.size()) && loader->levelArrayIndex[index])
    return loader->levelArrayIndex[index].Get();
  return loader->currentLevelHandler.Get();
}

// A step's wait, a hair short of 1 / FadeFPS: the float step would otherwise round past the frame
// that reaches it and every step would take a frame more.
float StepWait(int fadeFPS) { return 1.f / static_cast<float>(fadeFPS) - 1e-6f; }

// One fade step's alpha; the last step lands exactly on `to`, so the fade loops end.
float Stepped(float from, float to, float t) {
  return t >= 1.f ? to : from + (to - from) * t;
}

}  // namespace

void FadeObjectBlockingObject::Start() {
  LevelHandler* level = ShownLevel();
  if (!level) {
    engine::Log::Warning("FadeObjectBlockingObject: no current level — fading switched off");
    SetEnabled(false);
    return;
  }
  if (!level->UsingFadeObjects) {
    SetEnabled(false);
    return;
  }
  StartCoroutine(CheckForObjects());
}

engine::Routine FadeObjectBlockingObject::CheckForObjects() {
  while (true) {
    Check();
    // The first check runs at once and later ones follow at this interval: 10 checks per second
    // means a wait of 0.1 s. The rate must not be zero.
    co_await engine::WaitForSeconds(1.f / ChecksPerSecond);
  }
}

void FadeObjectBlockingObject::Check() {
  auto hub = FiniteStateHandler::instance;
  if (!hub || !hub->playerStateManager || !Camera) return;
  GameplayUIEnum state = hub->playerStateManager->currentStateName;
  engine::Transform* character = state == GameplayUIEnum::Player1Control   ? Player_1.Get()
                                 : state == GameplayUIEnum::Player2Control ? Player_2.Get()
                                                                            : nullptr;
  // In other control states nothing is compared, so objects already faded stay as they are until a
  // player is controlled again.
  if (!character) return;
  engine::Vector3 from = Camera->transform()->position();
  engine::Vector3 to = character->position();
  // The ray ends at the character, so objects behind it do not count.
  hits = engine::Physics::RaycastNonAlloc(from, to - from, Hits, engine::Vec3::Distance(from, to), LayerMask);
  for (int i = 0; i < hits; ++i) {
    FadingObject* object = GetFadingObjectFromHit(Hits[i]);
    // Objects already listed are skipped, so their fade does not start over at each check. The
    // list grows inside this loop, so an object hit through two colliders is also faded just once.
    if (!object || IsBlocking(*object)) continue;
    Restart(object, FadeObjectOut(engine::Ref<FadingObject>(object)));
    ObjectsBlockingView.emplace_back(object);
  }
  // Must come before ClearHits, since it looks for each listed object in `Hits`. The clearing
  // matters too: the search covers the whole array, and entries left from a longer earlier cast
  // would keep objects faded.
  FadeObjectsNoLongerBeingHit();
  ClearHits();
}

bool FadeObjectBlockingObject::IsBlocking(const FadingObject& object) const {
  return std::any_of(ObjectsBlockingView.begin(), ObjectsBlockingView.end(),
                     [&](const engine::Ref<FadingObject>& o) { return o && *o == object; });
}

FadingObject* FadeObjectBlockingObject::GetFadingObjectFromHit(const engine::RayHit& hit) const {
  if (!hit.collider) return nullptr;
  return hit.collider->GetComponent<FadingObject>();
}

void FadeObjectBlockingObject::FadeObjectsNoLongerBeingHit() {
  for (size_t i = 0; i < ObjectsBlockingView.size();) {
    FadingObject* object = ObjectsBlockingView[i].Get();
    bool stillHit = object && std::any_of(Hits.begin(), Hits.end(), [&](const engine::RayHit& h) {
                      return GetFadingObjectFromHit(h) == object;
                    });
    if (stillHit) {
      ++i;
      continue;
    }
    // An object that no longer exists is dropped from the list without a fade.
    if (object) Restart(object, FadeObjectIn(engine::Ref<FadingObject>(object)));
    // The index stays put after an erase, because the next entry has moved into this place.
    ObjectsBlockingView.erase(ObjectsBlockingView.begin() + static_cast<long>(i));
  }
}

void FadeObjectBlockingObject::ClearHits() { Hits.fill(engine::RayHit{}); }

void FadeObjectBlockingObject::Restart(FadingObject* object, engine::Routine fade) {
  for (auto it = RunningCoroutines.begin(); it != RunningCoroutines.end(); ++it) {
    if (it->first && *it->first == *object) {
      // The old fade is stopped before the new one starts, so a fade in and a fade out never write
      // the same object's alpha in turn.
      StopCoroutine(it->second);
      RunningCoroutines.erase(it);
      break;
    }
  }
  engine::Coroutine handle = StartCoroutine(std::move(fade));
  // A fade without any wait, as for an object with no colour, can already be over here. Its Forget
  // ran before there was an entry, so adding one now would leave a dead handle behind.
  if (handle.IsRunning()) RunningCoroutines.emplace_back(engine::Ref<FadingObject>(object), handle);
}

// Also clears out entries whose object has gone.
void FadeObjectBlockingObject::Forget(FadingObject* object) {
  RunningCoroutines.erase(std::remove_if(RunningCoroutines.begin(), RunningCoroutines.end(),
                                         [&](const auto& entry) { return !entry.first || *entry.first == *object; }),
                          RunningCoroutines.end());
}

engine::Routine FadeObjectBlockingObject::FadeObjectOut(engine::Ref<FadingObject> object) {
  if (!object) co_return;
  object->ApplyTransparentMaterial();
  float w = 1.f / static_cast<float>(FadeFPS);
  if (object->HasColor()) {
    for (int k = 1; object && object->Alpha() > FadedAlpha; ++k) {
      // Alpha comes from the step count, not from the previous alpha, so rounding does not build
      // up. With FadeFPS 10, FadeSpeed 2 and a fade from 1 to 0.2, each step adds 0.2 to the
      // fraction: the first gives 0.84, and the fifth reaches 0.2 and ends the loop.
      object->SetAlpha(Stepped(object->InitialAlpha, FadedAlpha, engine::Mathf::Clamp01(FadeSpeed * w * k)));
      co_await engine::WaitForSeconds(StepWait(FadeFPS));
    }
  }
  if (object) Forget(object.Get());
}

engine::Routine FadeObjectBlockingObject::FadeObjectIn(engine::Ref<FadingObject> object) {
  if (!object) co_return;
  float w = 1.f / static_cast<float>(FadeFPS);
  if (object->HasColor()) {
    for (int k = 1; object && object->Alpha() < object->InitialAlpha; ++k) {
      // The same steps the other way: with those numbers the first gives 0.2 + 0.8 * 0.2 = 0.36.
      object->SetAlpha(Stepped(FadedAlpha, object->InitialAlpha, engine::Mathf::Clamp01(FadeSpeed * w * k)));
      co_await engine::WaitForSeconds(StepWait(FadeFPS));
    }
  }
  if (!object) co_return;
  // Done only once the alpha is back. A fade in that Restart cuts short never gets here, so the
  // object keeps its transparent material for the fade out that replaces it.
  object->RestoreOriginalMaterials();
  Forget(object.Get());
}

void FadeObjectBlockingObject::Bind(engine::ClassBinder<FadeObjectBlockingObject>& b) {
  using F = FadeObjectBlockingObject;
  b.Field("LayerMask", &F::LayerMask)
      .Field("Player_1", &F::Player_1)
      .Field("Player_2", &F::Player_2)
      .Field("Camera", &F::Camera)
      .Field("FadedAlpha", &F::FadedAlpha)
      .Field("FadingMode", &F::FadingMode)
      .Field("ChecksPerSecond", &F::ChecksPerSecond)
      .Field("FadeFPS", &F::FadeFPS)
      .Field("FadeSpeed", &F::FadeSpeed);
}

}  // namespace game
