#pragma once
// TweenSystem: runs the root tweens of one Engine in the tween phase of each frame.
//
// Guarantees: tweens advance in the order they were made, so when two tweens write the same
// property in a frame the one made later wins; a tween made during the tween phase starts moving
// in the next frame; scaled tweens move by the frame's scaled delta, unscaled ones by the real
// one; a tween whose target is gone is dropped without callbacks. Killed and nested tweens leave
// the list at the end of the phase. Keeps: the root tweens, the default ease of new tweens.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Easing.h"

namespace engine {

class Object;
class TweenCore;

class TweenSystem : public EngineSystem {
 public:
  void Add(std::shared_ptr<TweenCore> tween);
  void OnTweens() override;

  int KillTarget(const Object* target, bool complete);
  int KillId(const std::string& id, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const Object* target, bool alsoPlaying) const;
  bool IsTweeningId(const std::string& id, bool alsoPlaying) const;
  // Root tweens alive now (killed ones excluded).
  int activeCount() const;

  Ease defaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease e) { defaultEase_ = e; }

 private:
  template <class Match>
  int KillWhere(Match match, bool complete);

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
