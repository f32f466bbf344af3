#pragma once
// A texture drawn as is (a render texture of the video player, a camera view).
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  Object* texture() const { return texture_.Get(); }
  void SetTexture(Object* t) { texture_.Reset(t); }

  static void Bind(ClassBinder<RawImage>& b);

 private:
  Ref<Object> texture_;
};

}  // namespace engine
