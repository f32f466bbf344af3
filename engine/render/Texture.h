#pragma once
// Texture: a picture the game hands around by reference (baked lightmaps, for one): a data asset
// at content/assets/<path>.json with its size; the pixels are not kept.
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class Texture : public DataAsset {
 public:
  int width() const { return width_; }
  int height() const { return height_; }

  static void Bind(ClassBinder<Texture>& b) {
    b.Field("width", &Texture::width_);
    b.Field("height", &Texture::height_);
  }

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
