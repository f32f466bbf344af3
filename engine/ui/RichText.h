#pragma once
// The rich-text element, a kind of its own in scenes (the alpha togglers list the two kinds
// apart); it reads and writes like a plain text, so code that looks for a Text finds it too.
#include "engine/ui/Text.h"

namespace engine {

class RichText : public Text {
 public:
  static void Bind(ClassBinder<RichText>& b);
};

}  // namespace engine
