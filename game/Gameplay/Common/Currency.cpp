/*
 * Limits a counter's value on assignment and names its stored fields.
 */
#include "game/Gameplay/Common/Currency.h"

namespace game {

void Currency::SetCount(int value) {
  // With MaxCount 100, 130 becomes 100 and -5 becomes 0.
  if (value > MaxCount) _count = MaxCount;
  else if (value < 0) _count = 0;
  else _count = value;
}

void Currency::Bind(engine::ClassBinder<Currency>& b) {
  b.Field("Type", &Currency::Type).Field("MaxCount", &Currency::MaxCount).Field("_count", &Currency::_count);
}

}  // namespace game
