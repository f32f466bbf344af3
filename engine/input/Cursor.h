#pragma once
// The pointer cursor's lock mode and visibility, as the menus set them. Nothing is drawn headless;
// the state is kept so code and tests can read it back.
namespace engine {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

class Cursor {
 public:
  Cursor() = delete;
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static bool visible();
  static void SetVisible(bool on);
  static void ResetState();
};

}  // namespace engine
