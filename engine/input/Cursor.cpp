/*
 * Keeps the cursor's lock mode and visibility in one function-local static, created on first use;
 * ResetState puts back the defaults, an unlocked and visible cursor.
 */
#include "engine/input/Cursor.h"

namespace engine {

namespace {
struct CursorState {
  CursorLockMode lock = CursorLockMode::None;
  bool visible = true;
};
CursorState& State() {
  static CursorState s;
  return s;
}
}  // namespace

CursorLockMode Cursor::lockState() { return State().lock; }
void Cursor::SetLockState(CursorLockMode mode) { State().lock = mode; }
bool Cursor::visible() { return State().visible; }
void Cursor::SetVisible(bool on) { State().visible = on; }
void Cursor::ResetState() { State() = CursorState{}; }

}  // namespace engine
