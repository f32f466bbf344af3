/*
 * Keeps a material's properties in maps by name, and hands materials made in code to the run's
 * RenderState, which owns them. A read of a missing property gives a zero value and adds nothing,
 * while a write creates it, so setting a value is enough to make HasProperty true. The colour
 * calls without a name choose one through MainColorName and then follow the same path as the named
 * ones.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/RenderState.h"

namespace engine {

Material* Material::Create(const std::string& shaderName) {
  auto m = std::make_unique<Material>();
  m->shader_ = shaderName;
  return RenderState::Get().Keep(std::move(m));
}

// Maps and keywords are copied by value, so later changes to the copy or the source do not reach
// the other. The copy is field by field: a field added to the class has to be added here too, or
// instances fall back to its default.
Material* Material::Instantiate(const Material* source) {
  if (!source) return nullptr;
  auto m = std::make_unique<Material>();
  m->SetName(source->name() + " (Instance)");
  m->shader_ = source->shader_;
  m->colors_ = source->colors_;
  m->floats_ = source->floats_;
  m->keywords_ = source->keywords_;
  m->renderQueue_ = source->renderQueue_;
  return RenderState::Get().Keep(std::move(m));
}

// Looked up on each call, so adding "_BaseColor" later moves the main colour to it. On a material
// with neither property, the unnamed SetColor creates "_Color".
const char* Material::MainColorName() const { return colors_.count("_BaseColor") ? "_BaseColor" : "_Color"; }

Color Material::color() const { return GetColor(MainColorName()); }
void Material::SetColor(const Color& c) { SetColor(MainColorName(), c); }

bool Material::HasProperty(const std::string& property) const {
  return colors_.count(property) > 0 || floats_.count(property) > 0;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
}

void Material::SetColor(const std::string& property, const Color& c) { colors_[property] = c; }

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.f : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

// The check keeps the list free of duplicates, in the order keywords were first enabled.
void Material::EnableKeyword(const std::string& keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
  keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::Bind(ClassBinder<Material>& b) {
  b.Field("shader", &Material::shader_);
  b.Field("colors", &Material::colors_);
  b.Field("floats", &Material::floats_);
  b.Field("keywords", &Material::keywords_);
  b.Field("renderQueue", &Material::renderQueue_);
}

}  // namespace engine
