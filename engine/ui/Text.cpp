/*
 * Binds the string, font size and font beside Graphic's fields.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::Bind(ClassBinder<Text>& b) {
  b.Base<Graphic>();
  b.Field("text", &Text::text_);
  b.Field("fontSize", &Text::fontSize_);
  b.Field("font", &Text::font_);
}

}  // namespace engine
