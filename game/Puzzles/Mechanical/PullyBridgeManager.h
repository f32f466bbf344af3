#pragma once
// PullyBridgeManager: one bridge that plates bring into place. It keeps the count of the plates
// holding it (`_triggerIndex`, 0..2, kept by the plates) and `IsBridgePassing`, set once two plates
// were pressed: then one release alone does not take the bridge away.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class PullyBridgeManager : public engine::Script {
 public:
  engine::Ref<engine::Animator> Bridge;
  std::string BridgeAttachParameter = "Attach";
  int _triggerIndex = 0;
  bool IsBridgePassing = false;
  bool _isDeathCollider = false;
  engine::Ref<engine::GameObject> deathCollider;

  void OnPlayBridgeForwardAnim(bool canPlaySound);
  void OnPlayBridgeBackwardAnim(bool canPlaySound);
  // No plate holds the bridge: the only state in which a release may take it away.
  bool IsFree() const { return _triggerIndex <= 0 && !IsBridgePassing; }

  static void Bind(engine::ClassBinder<PullyBridgeManager>& b);

 private:
  void Place(bool attached, bool canPlaySound, const char* sound);
};

}  // namespace game
