#pragma once
// What the level-complete, level-failed and pause panels share: their click sounds, the small
// banner, the level number and variant the funnel reports, the outro of the panel's own UI
// animation and the half-second memory clear their buttons start.
#include <string>

#include "engine/core/Component.h"

namespace game {

class LevelPanelSupport {
 public:
  // On the Sound source, not repeating, at volume and pitch 1.
  static void PlaySound(const std::string& clip);
  static void SetSmallBanner(bool shown);
  // currentLevelIndex of the levels handler, plus 1 (1 with no handler).
  static int LevelNumber();
  static int Variant();
  static void PlayOutro(engine::Script* panel);
  // Started on the panel; a panel switched off at once drops it, as the routines of a panel do.
  static void StartMemoryClear(engine::Script* panel, float seconds = 0.5f);
};

}  // namespace game
