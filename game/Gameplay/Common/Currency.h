#pragma once
// A typed counter of the saved record (stored as {"Type", "MaxCount", "_count"}).
#include "engine/reflect/ClassBinder.h"

namespace game {

class Currency {
 public:
  enum class currencyType { Health = 0 };

  currencyType Type = currencyType::Health;
  int MaxCount = 0;

  int Count() const { return _count; }
  // Kept within 0 .. MaxCount.
  void SetCount(int value);

  static void Bind(engine::ClassBinder<Currency>& b);

 private:
  int _count = 0;
};

}  // namespace game
