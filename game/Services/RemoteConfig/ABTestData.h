#pragma once
// The level variants, parsed from the remote value "LevelABTesting_V1". The gameplay reads only
// the first chapter; `currentVariant` counts from 1.
#include <vector>

#include "engine/reflect/ClassBinder.h"

namespace game {

struct Level {
  int levelNumber = 0;
  int totalVariants = 0;  // not read
  int currentVariant = 0;

  static void Bind(engine::ClassBinder<Level>& b) {
    b.Field("levelNumber", &Level::levelNumber)
        .Field("totalVariants", &Level::totalVariants)
        .Field("currentVariant", &Level::currentVariant);
  }
};

struct Chapter {
  int chapterNumber = 0;  // not read
  std::vector<Level> levels;

  static void Bind(engine::ClassBinder<Chapter>& b) {
    b.Field("chapterNumber", &Chapter::chapterNumber).Field("levels", &Chapter::levels);
  }
};

struct ABTestData {
  std::vector<Chapter> chapters;

  static void Bind(engine::ClassBinder<ABTestData>& b) { b.Field("chapters", &ABTestData::chapters); }
};

}  // namespace game
