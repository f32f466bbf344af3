/*
 * Places a camera around a target from a named state, a yaw, a pitch and a smoothed look point.
 * ChangeState finds the state through Find, which reads a file once and caches it, and either
 * switches at once or records where a blend starts. Step then advances the blend, the angles and
 * the look point, and Place turns them into a transform and a field of view. A blendDuration_
 * above zero is what marks a blend as running.
 */
#include "engine/character/FollowCamera.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/character/CharacterSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/scene/Content.h"

namespace engine {

std::optional<FollowCameraState> FollowCamera::ReadState(const std::string& file) {
  auto text = Content::Read(file);
  if (!text) return std::nullopt;
  FollowCameraState s;
  try {
    if (!FromJsonOverwrite(*text, s, file, RecordRead::Content)) {
      Log::Error("Follow camera state {} is empty", file);
      return std::nullopt;
    }
  } catch (const JsonError& e) {
    Log::Error("Follow camera state: {}", e.what());
    return std::nullopt;
  }
  return s;
}

const FollowCameraState* FollowCamera::Find(const std::string& stateName) {
  if (auto it = cache_.find(stateName); it != cache_.end()) return &it->second;
  const std::string file = "cameras/" + stateName + ".json";
  if (!Content::Exists(file)) {
    Log::Warning("Follow camera '{}': no state '{}' ({})", name(), stateName, file);
    return nullptr;
  }
  std::optional<FollowCameraState> s = ReadState(file);
  // A failed read is not cached, so the next request tries the file again.
  if (!s) return nullptr;
  s->name = stateName;  // the name it is asked for, whatever the file says
  return &cache_.emplace(stateName, std::move(*s)).first->second;
}

void FollowCamera::AddState(FollowCameraState state) {
  // Copied out before the move below empties the state. The view in use is a copy in state_, so a
  // replaced state shows after the next ChangeState.
  std::string key = state.name;
  cache_.insert_or_assign(key, std::move(state));
}

bool FollowCamera::ChangeState(const std::string& stateName, bool smooth) {
  const FollowCameraState* next = Find(stateName);
  if (!next) return false;
  // The first state has nothing to blend from, so it applies at once.
  bool blend = smooth && hasState_ && next->blendTime > 0.f;
  if (blend) {
    // Must be taken before state_ and the blend fields change. If a blend is interrupted, the new
    // one starts from the framing reached so far and the view does not jump.
    from_ = Current();
    fromYaw_ = yaw_;
    fromPitch_ = pitch_;
    blendElapsed_ = 0.f;
    blendDuration_ = next->blendTime;
  } else {
    blendDuration_ = 0.f;
  }
  state_ = *next;
  hasState_ = true;
  // Comes after state_ is set, because TargetYaw reads its yawOffset. When blending, Step turns
  // the view gradually instead.
  if (!blend && state_.usePresetAngles) {
    yaw_ = TargetYaw();
    pitch_ = state_.pitch;
  }
  ClampAngles();
  return true;
}

FollowCamera::Framing FollowCamera::Current() const {
  Framing to{state_.height, state_.distance, state_.right, state_.fieldOfView};
  if (!isBlending()) return to;
  float t = Mathf::SmoothStep(0.f, 1.f, blendElapsed_ / blendDuration_);
  return {Mathf::Lerp(from_.height, to.height, t), Mathf::Lerp(from_.distance, to.distance, t),
          Mathf::Lerp(from_.right, to.right, t), Mathf::Lerp(from_.fieldOfView, to.fieldOfView, t)};
}

float FollowCamera::TargetYaw() const {
  Transform* t = mainTarget_.Get();
  return t ? t->eulerAngles().y + state_.yawOffset : yaw_;
}

void FollowCamera::ClampAngles() {
  pitch_ = Mathf::Clamp(pitch_, state_.yMinLimit, state_.yMaxLimit);
  // With less than a full turn allowed, yaw is first brought to the signed range: 350 becomes -10,
  // which fits limits of -60 to 60 instead of being clamped to 60.
  if (state_.xMaxLimit - state_.xMinLimit < 360.f)
    yaw_ = Mathf::Clamp(Mathf::DeltaAngle(0.f, yaw_), state_.xMinLimit, state_.xMaxLimit);
  else
    yaw_ = Mathf::Repeat(yaw_, 360.f);
}

void FollowCamera::RotateCamera(float x, float y) {
  if (frozen_ || !state_.rotationInput) return;
  yaw_ += x * state_.xSensitivity;
  pitch_ -= y * state_.ySensitivity;
  ClampAngles();
}

void FollowCamera::Step(float dt) {
  Transform* target = mainTarget_.Get();
  if (frozen_ || !target) return;
  if (isBlending()) {
    blendElapsed_ += dt;
    if (state_.usePresetAngles) {
      float t = Mathf::SmoothStep(0.f, 1.f, blendElapsed_ / blendDuration_);
      // LerpAngle takes the short way round, 20 degrees from 350 to 10. TargetYaw is read again
      // each step, so the blend follows a target that is turning.
      yaw_ = Mathf::LerpAngle(fromYaw_, TargetYaw(), t);
      pitch_ = Mathf::Lerp(fromPitch_, state_.pitch, t);
    }
    // Ends the blend after its last angles are set; Current then returns the state's own values.
    if (blendElapsed_ >= blendDuration_) blendDuration_ = 0.f;
  }
  if (movementSource_ && state_.followMovement != 0.f) yaw_ += movementSource_().x * state_.followMovement * dt;
  ClampAngles();

  Vector3 goal = target->position();
  // The first step snaps to the target, or the view would glide in from the world origin.
  if (!hasLookPoint_ || state_.smoothFollow <= 0.f)
    lookPoint_ = goal;
  else
    lookPoint_ = Vec3::Lerp(lookPoint_, goal, 1.f - std::exp(-state_.smoothFollow * dt));
  hasLookPoint_ = true;
  Place(Current());
}

void FollowCamera::Place(const Framing& f) {
  Quaternion q = Quat::Euler(pitch_, yaw_, 0.f);
  Vector3 right = q * Vec3::Right;
  // Height goes along the world's up, whatever the pitch. The camera position is derived from
  // look, so the offset shifts both together and leaves the view direction alone.
  Vector3 look = lookPoint_ + Vec3::Up * (f.height + offset_.y) + right * offset_.x;
  Vector3 position = look - (q * Vec3::Forward) * f.distance + right * f.right;
  transform()->SetPositionAndRotation(position, q);
  if (Camera* cam = targetCamera()) cam->SetFieldOfView(f.fieldOfView);
}

void FollowCamera::UpdateCamera() { Step(Time::deltaTime()); }

void FollowCamera::Init() {
  blendDuration_ = 0.f;
  Transform* target = mainTarget_.Get();
  if (!target) return;
  if (state_.usePresetAngles) {
    yaw_ = TargetYaw();
    pitch_ = state_.pitch;
  }
  ClampAngles();
  lookPoint_ = target->position();
  hasLookPoint_ = true;
  // While frozen, the angles and look point are still reset, but the transform stays until a step
  // after unfreezing.
  if (!frozen_) Place(Current());
}

Camera* FollowCamera::targetCamera() const { return gameObject()->GetComponentInChildren<Camera>(true); }

void FollowCamera::Start() {
  // A state chosen before Start is kept, and startState_ is not loaded over it.
  if (!hasState_) ChangeState(startState_, false);
  Init();
}

void FollowCamera::LateUpdate() { Step(Time::deltaTime()); }

void FollowCamera::EngineEnabled() { CharacterSystem::Get().Add(this); }

void FollowCamera::EngineDisabled() {
  // A camera can be disabled when no engine is current, so the system is looked up without being
  // required.
  Engine* e = Engine::TryCurrent();
  if (auto* sys = e ? e->FindSystem<CharacterSystem>() : nullptr) sys->Remove(this);
}

void FollowCamera::Bind(ClassBinder<FollowCamera>& b) {
  b.Field("mainTarget", &FollowCamera::mainTarget_);
  b.Field("offset", &FollowCamera::offset_);
  b.Field("startState", &FollowCamera::startState_);
  b.Field("freeze", &FollowCamera::frozen_);
  b.Method("Init", &FollowCamera::Init);
  b.Method("UpdateCamera", &FollowCamera::UpdateCamera);
  b.Method("SetFreeze", &FollowCamera::SetFreeze);
}

}  // namespace engine
