/*
 * Answers button and axis queries by reading the keyboard, joystick and mobile names and merging
 * the results. For buttons, Any accepts the first name for which Read reports the wanted edge; for
 * axes, Largest picks one value. Both routes test useInput before reading any input.
 */
#include "engine/character/NamedInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace engine {

namespace {

enum class Edge { Held, Down, Up };

// Only the keyboard name is tried as a key, so a joystick name that also spells a key still means
// the button. An empty name never matches.
bool Read(const std::string& name, Edge edge, bool keyboard) {
  if (name.empty()) return false;
  if (keyboard)
    if (auto key = KeyCodeFromName(name)) {
      switch (edge) {
        case Edge::Held: return Input::GetKey(*key);
        case Edge::Down: return Input::GetKeyDown(*key);
        case Edge::Up: return Input::GetKeyUp(*key);
      }
    }
  switch (edge) {
    case Edge::Held: return Input::GetButton(name);
    case Edge::Down: return Input::GetButtonDown(name);
    case Edge::Up: return Input::GetButtonUp(name);
  }
  return false;
}

template <class F>
float Largest(const NamedInput& in, F read) {
  float best = 0.f;
  for (const std::string* n : {&in.keyboard, &in.joystick, &in.mobile}) {
    if (n->empty()) continue;
    float v = read(*n);
    // Compares sizes but keeps the sign: -0.8 beats 0.5. On a tie the earlier name wins, keyboard
    // first.
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

bool Any(const NamedInput& in, Edge edge) {
  if (!in.useInput) return false;
  return Read(in.keyboard, edge, true) || Read(in.joystick, edge, false) || Read(in.mobile, edge, false);
}

}  // namespace

bool NamedInput::GetButton() const { return Any(*this, Edge::Held); }
bool NamedInput::GetButtonDown() const { return Any(*this, Edge::Down); }
bool NamedInput::GetButtonUp() const { return Any(*this, Edge::Up); }

float NamedInput::GetAxis() const {
  if (!useInput) return 0.f;
  return Largest(*this, [](const std::string& n) { return Input::GetAxis(n); });
}

float NamedInput::GetAxisRaw() const {
  if (!useInput) return 0.f;
  return Largest(*this, [](const std::string& n) { return Input::GetAxisRaw(n); });
}

void NamedInput::Bind(ClassBinder<NamedInput>& b) {
  b.Field("keyboard", &NamedInput::keyboard);
  b.Field("joystick", &NamedInput::joystick);
  b.Field("mobile", &NamedInput::mobile);
  b.Field("useInput", &NamedInput::useInput);
}

}  // namespace engine
