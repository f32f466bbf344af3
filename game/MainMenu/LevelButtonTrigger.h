#pragma once
// LevelButtonTrigger: the 2D trigger in the middle of the level scroller. The card that enters it
// is the chosen level (`currentLevelIndex`): it grows, lights up and shows the Play button when it
// may be played; the card that leaves it shrinks and fades.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

class LevelButtonClickable;

class LevelButtonTrigger : public engine::Script {
 public:
  static constexpr const char* CardTag = "Box";

  engine::Ref<engine::GameObject> _playButton;
  int _totalLevelsToShow = 0;  // highest card index that may be played
  engine::Ref<engine::Object> _shinerMaterial;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  void HandleTriggerEnter(engine::GameObject* box);
  void HandleTriggerExit(engine::GameObject* box);
  void SetButtonVisuals(LevelButtonClickable* buttonHandler, bool isActive);
  void SetTextTransparency(engine::GameObject* box, float alpha);

  static void Bind(engine::ClassBinder<LevelButtonTrigger>& b);
};

}  // namespace game
