#pragma once
// The look the three ad panels share. Opening switches on `panel` (a full-screen image) and `bg`
// (the dialog, with a canvas group) and plays, on unscaled time so they run at time scale 0:
// the panel image's alpha 0 -> 0.95 and the dialog group's alpha 0 -> 1, both linear over 0.3 s,
// and the dialog's scale 0 -> 1 over 0.3 s with an out-back ease. Closing switches `bg` off at
// once, fades the panel image out (linear, unscaled) and runs the caller's completion when that
// fade ends (the panel then switches its own object off).
//
// Opening again kills a pending close: its completion never runs.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"

namespace game {

class AdPanelLook {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kPanelAlpha = 0.95f;

  void Open(engine::GameObject* panel, engine::GameObject* bg);
  // Only the panel image's fade, without switching `bg` off.
  void FadeOut(engine::GameObject* panel, float seconds, std::function<void()> done);
  void Close(engine::GameObject* panel, engine::GameObject* bg, float seconds, std::function<void()> done);

  bool isOpen() const { return open_; }
  bool isClosing() const;

 private:
  struct Tweens;  // the running tweens, kept out of this header
  void KillAll();
  bool open_ = false;
  std::shared_ptr<Tweens> tweens_;
};

}  // namespace game
