#pragma once
// The two characters' portraits: the controlled one in front (moved, scaled and drawn first), its
// name, both health bars and the badges of each portrait. Every change tweens over `_duration`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"

namespace game {

class AvatarActiveAnimation : public engine::Script {
 public:
  engine::Ref<engine::Text> currentPlayerName;
  engine::Ref<engine::Image> currentPlayerFiller;
  engine::Ref<engine::Image> previousPlayerFiller;
  engine::Ref<engine::UiAnimation> AvatarData;
  engine::Ref<engine::GameObject> _femaleAvatar;
  engine::Ref<engine::GameObject> _maleAvatar;
  engine::Ref<engine::GameObject> _maleAvatarSheild;
  engine::Ref<engine::GameObject> _femaleAvatarSheild;
  engine::Ref<engine::GameObject> _femaleAvatarFreezing;
  engine::Ref<engine::RectTransform> _activeTransform;
  engine::Ref<engine::RectTransform> _deactiveTransform;
  engine::Vector3 _activeScaling{1.f, 1.f, 1.f};
  engine::Vector3 _deactiveScaling{0.f, 0.f, 0.f};
  float _duration = 0.5f;
  engine::Ref<engine::RectTransform> _femaleRectTransform;
  engine::Ref<engine::RectTransform> _maleRectTransform;
  engine::Ref<engine::Image> _femaleImage;
  engine::Ref<engine::Image> _maleImage;
  engine::Ref<engine::Image> _femaleChildImage;
  engine::Ref<engine::Image> _maleChildImage;

  void Awake() override { CacheComponents(); }

  void OnActiveFemaleAvatar();
  void OnActiveMaleAvatar();
  // Bars of the controlled character (front) and the other one; other states change nothing.
  void PlayerHealthUpdate(GameplayUIEnum _currentPlayer);
  void SetAvatarState(engine::GameObject* activeAvatar, engine::GameObject* deactiveAvatar,
                      engine::RectTransform* activeTransform, engine::RectTransform* deactiveTransform);
  void CacheComponents();

  static void Bind(engine::ClassBinder<AvatarActiveAnimation>& b);
};

}  // namespace game
