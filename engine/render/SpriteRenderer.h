/*
 * Holds a sprite and a colour for an object in the world and binds both as fields, so they can be
 * set from content files as well as from code.
 */
#pragma once
// SpriteRenderer: draws one sprite in the world, tinted by its colour.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  Sprite* sprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* s) { sprite_.Reset(s); }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }

  static void Bind(ClassBinder<SpriteRenderer>& b) {
    // These names are the keys a content file uses under "fields".
    b.Field("sprite", &SpriteRenderer::sprite_).Field("color", &SpriteRenderer::color_);
  }

 private:
  Ref<Sprite> sprite_;
  Color color_{1.f, 1.f, 1.f, 1.f};
};

}  // namespace engine
