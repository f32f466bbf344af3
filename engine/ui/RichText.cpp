/*
 * Adds no fields of its own; Text's binding supplies them.
 */
#include "engine/ui/RichText.h"

namespace engine {

void RichText::Bind(ClassBinder<RichText>& b) { b.Base<Text>(); }

}  // namespace engine
