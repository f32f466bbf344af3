#pragma once
// Something scene events start and stop: the freezable water visuals thaw on Play and freeze on
// Pause.
namespace game {

class IToggle {
 public:
  virtual ~IToggle() = default;
  virtual void Play() = 0;
  virtual void Pause() = 0;
};

}  // namespace game
