#pragma once
// One tutorial record: what a step shows (dialogue and hand placement, text, hand animation),
// which buttons it narrows the controls to, and its ghost hint.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Tutorial/TutorialEnums.h"

namespace game {

class Tutorial {
 public:
  std::string Name;
  std::string DescriptionText;  // not read: the shown text comes from the word id
  int DescriptionTextWordIDs = 0;
  engine::Ref<engine::RectTransform> DialogueShownPositions;
  engine::Ref<engine::RectTransform> HandPositions;
  float HandRotations = 0.f;
  bool HandShows = false;
  bool DialogueShows = false;
  TutorialHandAnimationType tutorialHandAnimationType = TutorialHandAnimationType::JoystickHorizontal;
  std::vector<engine::Ref<engine::Button>> IntractableButons;
  std::vector<engine::Ref<engine::Button>> NotIntractableButons;
  bool canShowGhostTutorial = false;
  engine::Ref<engine::GameObject> GhostTutorial;

  static void Bind(engine::ClassBinder<Tutorial>& b);
};

}  // namespace game
