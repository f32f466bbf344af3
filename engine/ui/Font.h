#pragma once
// Font: a named typeface (a data asset at content/assets/<path>.json) that texts draw with. Its
// name is the last part of its path.
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class Font : public DataAsset {
 public:
  int pointSize = 32;  // the size its glyphs were made at

  static void Bind(ClassBinder<Font>& b) { b.Field("pointSize", &Font::pointSize); }
};

}  // namespace engine
