#pragma once
// TweenClip: one tween described in a scene (kind, end value, timing), made when its object first
// wakes (or when code first plays it) and played from code by id or all at once.
//
// The controls without an id act on every clip of this clip's object; the ...ById ones on the
// clips of this object with that id. Every control is idempotent, so calling PlayForward,
// PlayBackwards or Pause every physics step is safe: it only sets the direction and the running
// flag, and the tween moves in the tween phase. A clip whose tween has been killed (autoKill
// after completing, Kill, or its target gone) stays dead: clips meant to play again, backwards or
// from the start set autoKill to false. The animated transform is the target object's, or this
// object's when no target is set.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenClipKind { Move = 0, LocalMove = 1, Rotate = 2, LocalRotate = 3, Scale = 4, Path = 5, LocalPath = 6 };

class TweenClip : public Component {
 public:
  // Bound fields.
  std::string id;
  Ref<GameObject> target;
  TweenClipKind kind = TweenClipKind::LocalMove;
  Vector3 endValue{0, 0, 0};           // position, Euler angles or scale
  std::vector<Vector3> path;           // Path kinds
  PathType pathType = PathType::Linear;
  RotateMode rotateMode = RotateMode::Fast;
  float duration = 1;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool relative = false;
  bool from = false;
  bool unscaled = false;
  bool autoPlay = true;
  bool autoKill = true;

  // This clip's tween (made on first use).
  Tween tween();
  // The tween of the first clip on this object with that id (empty when there is none).
  Tween TweenById(const std::string& clipId);

  void Play();
  void PlayById(const std::string& clipId);
  void Restart();
  void RestartById(const std::string& clipId);
  void PlayForward();
  void PlayForwardById(const std::string& clipId);
  void PlayBackwards();
  void PlayBackwardsById(const std::string& clipId);
  void Pause();
  void PauseById(const std::string& clipId);
  void Rewind();
  void RewindById(const std::string& clipId);
  void Complete();
  void Kill();

  static void Bind(ClassBinder<TweenClip>& b);
  static void RegisterNames();

 protected:
  void EngineAwake() override;
  void EngineDestroyed() override;

 private:
  template <class F>
  void ForEachClip(const std::string* clipId, F fn);
  void MakeTween();
  Transform* animated() const;

  bool made_ = false;
  Tween tween_;
};

}  // namespace engine
