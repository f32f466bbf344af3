/*
 * Builds tweens from a getter and setter pair that read and write one colour of a material. A null
 * material gives a default Tween and nothing is captured.
 */
#include "engine/render/MaterialTweens.h"

#include "engine/render/Material.h"

namespace engine {
namespace {
// The lambdas hold their own copy of the name, since the caller's string may be gone when the
// tween runs. With no name given, the main colour is looked up anew on each call.
std::function<Color()> Getter(Material* m, const std::string& property) {
  if (property.empty()) return [m] { return m->color(); };
  return [m, property] { return m->GetColor(property); };
}
std::function<void(Color)> Setter(Material* m, const std::string& property) {
  if (property.empty()) return [m](Color c) { m->SetColor(c); };
  return [m, property](Color c) { m->SetColor(property, c); };
}
}  // namespace

// The type is written engine::Color because inside this class plain Color means this function.
Tween MaterialTweens::Color(Material* m, const engine::Color& to, float duration, const std::string& property) {
  if (!m) return {};
  return Tween::To<engine::Color>(Getter(m, property), Setter(m, property), to, duration).SetTarget(m);
}

Tween MaterialTweens::Fade(Material* m, float alpha, float duration, const std::string& property) {
  if (!m) return {};
  return Tween::ToAlpha(Getter(m, property), Setter(m, property), alpha, duration).SetTarget(m);
}

}  // namespace engine
