/*
 * Gives loading screens shared helpers for drawing progress, animating it to full and freeing the
 * cursor. It holds no state: Fill passes each value to the caller's update, which can hand it to
 * Show.
 */
#include "game/Services/Startup/LoadingBar.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Cursor.h"

namespace game {

void LoadingBar::Show(engine::Image* bar, engine::Text* percent, float value) {
  if (bar) bar->SetFillAmount(value);
  // A value of 0.456 becomes 45.6 and shows as 46%.
  if (percent) percent->SetText(fmt::format("{0}%", engine::Mathf::RoundToInt(value * 100.f)));
}

engine::Tween LoadingBar::Fill(engine::Object* owner, float from, float seconds, float delay,
                               std::function<void(float)> update, std::function<void()> done) {
  // Both callbacks test this reference first, so neither runs on a destroyed owner, nor when the
  // owner passed in is null.
  engine::Ref<engine::Object> alive(owner);
  return engine::Tween::To<float>([from] { return from; },
                                  [alive, update](float v) {
                                    if (alive && update) update(v);
                                  },
                                  1.f, seconds)
      .SetDelay(delay)
      .SetTarget(owner)
      .OnComplete([alive, done] {
        if (alive && done) done();
      });
}

void LoadingBar::FreeCursor() {
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
}

}  // namespace game
