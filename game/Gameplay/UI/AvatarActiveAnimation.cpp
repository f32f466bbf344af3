/*
 * Moves the two portraits when control passes from one character to the other, and sets the name,
 * badges and health bars. OnActiveFemaleAvatar and OnActiveMaleAvatar hand the pair to
 * SetAvatarState in opposite order, and Place then tweens position, scale and alpha of each
 * portrait towards its front or back slot. The female portrait goes with player1Data and the male
 * one with player2Data. Health has its own call, so a switch of portraits alone does not swap the
 * bars.
 */
#include "game/Gameplay/UI/AvatarActiveAnimation.h"

#include "engine/tween/Tween.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GaugeTween.h"

namespace game {

namespace {

// Only the first child is looked at, so the order of children in the scene matters. A missing
// avatar, no child, or a child without an Image gives null, which FadeIn accepts.
engine::Image* FirstChildImage(engine::GameObject* avatar) {
  engine::Transform* t = avatar ? avatar->transform() : nullptr;
  if (!t || t->childCount() == 0) return nullptr;
  return t->GetChild(0)->gameObject()->GetComponent<engine::Image>();
}

void FadeIn(engine::Image* image, float seconds) {
  if (!image) return;
  // The tween goes on after this call returns, so its lambdas hold a Ref and check it each time
  // instead of keeping the raw pointer.
  engine::Ref<engine::Image> img(image);
  engine::Tween::ToAlpha([img] { return img ? img->color() : engine::Color(); },
                         [img](engine::Color c) {
                           if (img) img->SetColor(c);
                         },
                         1.f, seconds)
      .SetTarget(image);
}

// `avatar` must not be null; SetAvatarState checks that first. A portrait without a RectTransform
// still scales and fades, and only its move is left out.
void Place(engine::GameObject* avatar, engine::Vector2 anchored, engine::Vector3 scale, float seconds) {
  auto* rect = avatar->GetComponent<engine::RectTransform>();
  engine::Ref<engine::GameObject> obj(avatar);
  if (rect) {
    engine::Ref<engine::RectTransform> r(rect);
    engine::Tween::To<engine::Vector2>([r] { return r ? r->anchoredPosition() : engine::Vector2(0.f); },
                                       [r](engine::Vector2 v) {
                                         if (r) r->SetAnchoredPosition(v);
                                       },
                                       anchored, seconds)
        .SetTarget(rect);
  }
  engine::Tween::To<engine::Vector3>([obj] { return obj ? obj->transform()->localScale() : engine::Vector3(0.f); },
                                     [obj](engine::Vector3 v) {
                                       if (obj) obj->transform()->SetLocalScale(v);
                                     },
                                     scale, seconds)
      .SetTarget(avatar->transform());
  FadeIn(avatar->GetComponent<engine::Image>(), seconds);
  FadeIn(FirstChildImage(avatar), seconds);
}

}  // namespace

void AvatarActiveAnimation::CacheComponents() {
  if (engine::GameObject* f = _femaleAvatar.Get()) {
    _femaleRectTransform = f->GetComponent<engine::RectTransform>();
    _femaleImage = f->GetComponent<engine::Image>();
    _femaleChildImage = FirstChildImage(f);
  }
  if (engine::GameObject* m = _maleAvatar.Get()) {
    _maleRectTransform = m->GetComponent<engine::RectTransform>();
    _maleImage = m->GetComponent<engine::Image>();
    _maleChildImage = FirstChildImage(m);
  }
}

void AvatarActiveAnimation::SetAvatarState(engine::GameObject* activeAvatar, engine::GameObject* deactiveAvatar,
                                           engine::RectTransform* activeTransform,
                                           engine::RectTransform* deactiveTransform) {
  // A switch moves the portraits as a pair, so with one of them missing neither moves.
  if (!activeAvatar || !deactiveAvatar) return;
  // A missing slot counts as anchored position (0, 0).
  engine::Vector2 front = activeTransform ? activeTransform->anchoredPosition() : engine::Vector2(0.f);
  engine::Vector2 back = deactiveTransform ? deactiveTransform->anchoredPosition() : engine::Vector2(0.f);
  Place(activeAvatar, front, _activeScaling, _duration);
  // With the default scales the portrait in back shrinks to 0 over 0.5 s while its alpha still
  // goes to 1, so it is the scale that hides it.
  Place(deactiveAvatar, back, _deactiveScaling, _duration);
  activeAvatar->transform()->SetAsFirstSibling();
}

void AvatarActiveAnimation::OnActiveFemaleAvatar() {
  SetAvatarState(_femaleAvatar.Get(), _maleAvatar.Get(), _activeTransform.Get(), _deactiveTransform.Get());
  PlayerStateManager* players = Players();
  if (engine::Text* t = currentPlayerName.Get(); t && players) t->SetText(players->player1Data.playerName);
  // Name and badges change at once, without a tween. The freezing badge sits on the female
  // portrait and shows only while the male character is in control.
  SetActive(_femaleAvatarSheild, true);
  SetActive(_femaleAvatarFreezing, false);
  SetActive(_maleAvatarSheild, false);
  if (engine::UiAnimation* a = AvatarData.Get()) a->PlayIntro();
}

void AvatarActiveAnimation::OnActiveMaleAvatar() {
  SetAvatarState(_maleAvatar.Get(), _femaleAvatar.Get(), _activeTransform.Get(), _deactiveTransform.Get());
  PlayerStateManager* players = Players();
  if (engine::Text* t = currentPlayerName.Get(); t && players) t->SetText(players->player2Data.playerName);
  SetActive(_femaleAvatarSheild, false);
  SetActive(_femaleAvatarFreezing, true);
  SetActive(_maleAvatarSheild, true);
  if (engine::UiAnimation* a = AvatarData.Get()) a->PlayIntro();
}

void AvatarActiveAnimation::PlayerHealthUpdate(GameplayUIEnum _currentPlayer) {
  PlayerStateManager* players = Players();
  if (!players) return;
  const PlayerData* front = nullptr;
  const PlayerData* back = nullptr;
  if (_currentPlayer == GameplayUIEnum::Player1Control) {
    front = &players->player1Data;
    back = &players->player2Data;
  } else if (_currentPlayer == GameplayUIEnum::Player2Control) {
    front = &players->player2Data;
    back = &players->player1Data;
  } else {
    return;
  }
  // Health is on a scale of 100 and the fill is a fraction, so 75 health gives 0.75. The value is
  // not clamped here.
  GaugeTween::Fill(currentPlayerFiller, front->health / 100.f, 0.5f, true);
  GaugeTween::Fill(previousPlayerFiller, back->health / 100.f, 0.5f, true);
}

// The cached rects and images are left out, because CacheComponents fills them in Awake.
void AvatarActiveAnimation::Bind(engine::ClassBinder<AvatarActiveAnimation>& b) {
  using A = AvatarActiveAnimation;
  b.Field("currentPlayerName", &A::currentPlayerName)
      .Field("currentPlayerFiller", &A::currentPlayerFiller)
      .Field("previousPlayerFiller", &A::previousPlayerFiller)
      .Field("AvatarData", &A::AvatarData)
      .Field("_femaleAvatar", &A::_femaleAvatar)
      .Field("_maleAvatar", &A::_maleAvatar)
      .Field("_maleAvatarSheild", &A::_maleAvatarSheild)
      .Field("_femaleAvatarSheild", &A::_femaleAvatarSheild)
      .Field("_femaleAvatarFreezing", &A::_femaleAvatarFreezing)
      .Field("_activeTransform", &A::_activeTransform)
      .Field("_deactiveTransform", &A::_deactiveTransform)
      .Field("_activeScaling", &A::_activeScaling)
      .Field("_deactiveScaling", &A::_deactiveScaling)
      .Field("_duration", &A::_duration)
      .Method("OnActiveFemaleAvatar", &A::OnActiveFemaleAvatar)
      .Method("OnActiveMaleAvatar", &A::OnActiveMaleAvatar);
}

}  // namespace game
