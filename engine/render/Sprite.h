#pragma once
// Sprite: a named picture (a data asset at content/assets/<path>.json), drawn by images and sprite
// renderers. Its name is the last part of its path; two sprites of the same name in different
// places are two copies of the same picture.
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Texture.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class Sprite : public DataAsset {
 public:
  Ref<Texture> texture;  // the sheet it is cut from, when it has one

  static void Bind(ClassBinder<Sprite>& b) { b.Field("texture", &Sprite::texture); }
};

}  // namespace engine
