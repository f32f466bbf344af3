/*
 * Maps the fields of one tutorial step to the names by which the reflection layer knows them.
 */
#include "game/Gameplay/Tutorial/Tutorial.h"

namespace game {

void Tutorial::Bind(engine::ClassBinder<Tutorial>& b) {
  // Each string is a key of its own: a member such as IntractableButons can be renamed in C++
  // while its key stays. DescriptionTextWordIDs alone is marked as holding Word names.
  b.Field("Name", &Tutorial::Name)
      .Field("DescriptionText", &Tutorial::DescriptionText)
      .Field("DescriptionTextWordIDs", &Tutorial::DescriptionTextWordIDs, {.names = engine::ContentName::Word})
      .Field("DialogueShownPositions", &Tutorial::DialogueShownPositions)
      .Field("HandPositions", &Tutorial::HandPositions)
      .Field("HandRotations", &Tutorial::HandRotations)
      .Field("HandShows", &Tutorial::HandShows)
      .Field("DialogueShows", &Tutorial::DialogueShows)
      .Field("tutorialHandAnimationType", &Tutorial::tutorialHandAnimationType)
      .Field("IntractableButons", &Tutorial::IntractableButons)
      .Field("NotIntractableButons", &Tutorial::NotIntractableButons)
      .Field("canShowGhostTutorial", &Tutorial::canShowGhostTutorial)
      .Field("GhostTutorial", &Tutorial::GhostTutorial);
}

}  // namespace game
