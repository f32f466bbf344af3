#pragma once
// Keys that game code and play scripts name: letters, the digit row, keypad digits and escape
// (which is also the phone's back key).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  Escape,
};

// Case-insensitive: "m", "M", "7" or "Alpha7", "Keypad7" or "keypad 7", "Escape", "Back".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string KeyCodeName(KeyCode key);

}  // namespace engine
