/*
 * Converts between names and KeyCode values by offsets within the enum's runs of letters and
 * digits, so each run must stay unbroken and in order. Names from KeyCodeName read back to the
 * same key, except "None", which gives no key.
 */
#include "engine/input/KeyCode.h"

#include <cctype>

namespace engine {

namespace {
// Drops spaces and underscores and lowers the case, so "Keypad_7" and "keypad 7" compare equal.
// The cast to unsigned char is needed because tolower is undefined for most negative values.
std::string Folded(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '_') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  std::string n = Folded(name);
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  // Exactly one digit must follow the prefix: "keypad7" gives 7, while "keypad" and "keypad12"
  // give -1.
  auto digitAfter = [&](std::string_view prefix) -> int {
    if (n.size() != prefix.size() + 1 || n.compare(0, prefix.size(), prefix) != 0) return -1;
    char d = n.back();
    return d >= '0' && d <= '9' ? d - '0' : -1;
  };
  if (int d = digitAfter("alpha"); d >= 0) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d);
  if (int d = digitAfter("keypad"); d >= 0) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + d);
  if (n == "escape" || n == "esc" || n == "back") return KeyCode::Escape;
  return std::nullopt;
}

std::string KeyCodeName(KeyCode key) {
  int k = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return "Alpha" + std::to_string(k - static_cast<int>(KeyCode::Alpha0));
  if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) return "Keypad" + std::to_string(k - static_cast<int>(KeyCode::Keypad0));
  if (key == KeyCode::Escape) return "Escape";
  return "None";
}

}  // namespace engine
