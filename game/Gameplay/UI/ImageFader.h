#pragma once
// The full-screen fade. FadeIn goes clear to opaque, holds 1 s and clears; FadeOut starts opaque,
// holds the duration and clears. Both run on scaled time and read fadeDuration every frame, so a
// fade asked for while one runs starts nothing but lends the running one its duration.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"

namespace game {

class ImageFader : public engine::Script {
 public:
  engine::Ref<engine::Image> imageToFade;
  float fadeDuration = 1.f;
  bool isFading = false;

  void StartFade(float duration, ImageFadeEffect effect);
  void SetAlpha(float alpha);
  engine::Routine FadeIn();
  engine::Routine FadeOut();

  static void Bind(engine::ClassBinder<ImageFader>& b);

 private:
  engine::Routine Clear();
};

// A small popup whose text is localized when it is switched on.
class PopupPanel : public engine::Script {
 public:
  engine::Ref<engine::Text> _descriptionText;
  int DescriptionWordId = 0;

  void OnEnable() override;

  static void Bind(engine::ClassBinder<PopupPanel>& b);
};

}  // namespace game
