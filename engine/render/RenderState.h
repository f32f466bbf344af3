#pragma once
// RenderState: the rendering state of one run, owned by the Engine (so every test starts fresh):
// quality level and shadows, target frame rate, the scene's lightmap list,
// the shader variants warmed so far, the materials made in code, and the clock of the live
// particle systems. Game code reaches it through QualitySettings, DisplaySettings,
// LightmapSettings, ShaderVariantSet, Material and ParticleSystem.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/LightmapData.h"

namespace engine {

class Material;
class ParticleSystem;

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

class RenderState : public EngineSystem {
 public:
  static RenderState& Get();

  // Quality levels: names from content/project.json "qualityLevels" (a list of names) and the
  // starting level from "qualityLevel" (default: the highest), read when the run starts.
  std::vector<std::string> qualityNames;
  int qualityLevel = 0;
  bool expensiveChangesApplied = false;
  ShadowQuality shadows = ShadowQuality::All;

  int targetFrameRate = -1;  // -1: the platform's default

  std::vector<LightmapData> lightmaps;
  std::set<std::string> warmedVariants;  // "shader|keyword keyword"

  // Takes ownership of a material made in code; it lives until the run ends.
  Material* Keep(std::unique_ptr<Material> m);

  void AddParticleSystem(ParticleSystem* ps);
  void RemoveParticleSystem(ParticleSystem* ps);
  void OnCameras() override;  // particles age after LateUpdate, as the frame is drawn

  RenderState();
  ~RenderState() override;

 private:
  std::vector<std::unique_ptr<Material>> madeMaterials_;
  std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace engine
