#pragma once
// A plain text element: the string, its colour and its font size.
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }
  Font* font() const { return font_.Get(); }
  void SetFont(Font* f) { font_.Reset(f); }

  static void Bind(ClassBinder<Text>& b);

 private:
  std::string text_;
  float fontSize_ = 14.f;
  Ref<Font> font_;
};

}  // namespace engine
