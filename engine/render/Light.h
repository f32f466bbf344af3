/*
 * Plain light data with accessors and a field binding. The setters only store their value, without
 * range checks or notifications, so a reader sees a change when it next asks.
 */
#pragma once
// A light: its kind, the shadows it casts, its intensity and colour.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
 public:
  LightType type() const { return type_; }
  void SetType(LightType t) { type_ = t; }
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows s) { shadows_ = s; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i; }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }

  static void Bind(ClassBinder<Light>& b) {
    // Both enums are bound by name, so renaming an enumerator affects saved data.
    b.Field("type", &Light::type_, FieldOptions{EnumAs::Name});
    b.Field("shadows", &Light::shadows_, FieldOptions{EnumAs::Name});
    b.Field("intensity", &Light::intensity_);
    b.Field("color", &Light::color_);
  }

 private:
  // These defaults hold for keys missing from the data: a white directional light of intensity 1
  // without shadows.
  LightType type_ = LightType::Directional;
  LightShadows shadows_ = LightShadows::None;
  float intensity_ = 1.f;
  Color color_{1, 1, 1, 1};
};

}  // namespace engine
