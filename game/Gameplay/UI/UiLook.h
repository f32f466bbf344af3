#pragma once
// Small helpers the screens share for the looks of their widgets and marks: each one leaves an
// unset reference alone, so scenes may leave out what they do not show.
#include "engine/core/GameObject.h"
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class UiLook {
 public:
  UiLook() = delete;

  // Keeps the colour and sets its alpha.
  static void SetAlpha(engine::Graphic* g, float alpha);
  static void SetColor(engine::Graphic* g, engine::Color c);
  static void SetActive(const engine::Ref<engine::GameObject>& obj, bool on);
  // Plays the sound on the Sound source at volume 1 and pitch 1 when the audio manager exists.
  static void PlayClick(const std::string& sound);
};

}  // namespace game
