#pragma once
// What the loading screens share: the bar with its percent text (rounded half to even), the bar's
// fill tween on scaled time, and a free cursor on screens the player taps through.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LoadingBar {
 public:
  LoadingBar() = delete;

  // Fill = value; text = value x 100 rounded, then "%". Either may be missing.
  static void Show(engine::Image* bar, engine::Text* percent, float value);
  // Fills from `from` to 1 over `seconds` after `delay`, reporting each value; `done` at the end.
  // Both callbacks stop with `owner`.
  static engine::Tween Fill(engine::Object* owner, float from, float seconds, float delay,
                            std::function<void(float)> update, std::function<void()> done);
  static void FreeCursor();
};

}  // namespace game
