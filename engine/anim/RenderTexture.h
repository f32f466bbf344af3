#pragma once
// A texture that a camera or a video player draws into. There is no drawing here: it holds its
// size, so scenes and data assets can name it and players can target it.
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class RenderTexture : public DataAsset {
 public:
  RenderTexture() = default;
  RenderTexture(int width, int height) : width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }

  static void Bind(ClassBinder<RenderTexture>& b);

 private:
  int width_ = 1920;
  int height_ = 1080;
};

}  // namespace engine
