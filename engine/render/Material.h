#pragma once
// Material: the surface state game code reads and writes: a shader by name, colours and floats by
// property name, keywords and a render queue. A material is either a shared data asset
// (content/assets/<path>.json, {"type": "Material", "fields": {...}}, referred to as "asset:path")
// or an object made in code (Create, Instantiate); those live for the rest of the run.
//
// A material has exactly the properties its data declares or that code has set: HasProperty
// answers for those. The main colour is "_BaseColor" when the material has it, else "_Color".
#include <map>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class Material : public DataAsset {
 public:
  static constexpr int GeometryQueue = 2000;
  static constexpr int TransparentQueue = 3000;

  // A new material on the named shader, with no properties.
  static Material* Create(const std::string& shaderName);
  // A copy of `source` (name + " (Instance)"); none for none.
  static Material* Instantiate(const Material* source);

  const std::string& shader() const { return shader_; }
  void SetShader(const std::string& shaderName) { shader_ = shaderName; }

  Color color() const;
  void SetColor(const Color& c);
  Color emissionColor() const { return GetColor("_EmissionColor"); }
  void SetEmissionColor(const Color& c) { SetColor("_EmissionColor", c); }

  bool HasProperty(const std::string& property) const;
  // A missing colour reads as clear (0, 0, 0, 0), a missing float as 0.
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, const Color& c);
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value);

  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }

  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  static void Bind(ClassBinder<Material>& b);

 private:
  const char* MainColorName() const;
  std::string shader_ = "Standard";
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::vector<std::string> keywords_;
  int renderQueue_ = GeometryQueue;
};

}  // namespace engine
