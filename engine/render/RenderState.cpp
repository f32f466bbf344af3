/*
 * Sets up one run's rendering state from project.json, then keeps the materials made in code and
 * steps the registered particle systems once per OnCameras call. Materials are owned here, while
 * particle systems are held by Ref and looked up again before each use.
 */
#include "engine/render/RenderState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Content.h"

namespace engine {

RenderState& RenderState::Get() { return Engine::Current().System<RenderState>(); }

RenderState::RenderState() {
  qualityNames = {"Very Low", "Low", "Medium", "High"};
  int start = -1;
  if (auto text = Content::Read("project.json")) {
    // With exceptions turned off, bad JSON yields a discarded value that is not an object, so the
    // built-in names stay.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_object()) {
      if (auto it = j.find("qualityLevels"); it != j.end() && it->is_array() && !it->empty()) {
        qualityNames.clear();
        // An entry that is not a string is kept as its JSON text, so the number 3 becomes "3".
        for (auto& n : *it) qualityNames.push_back(n.is_string() ? n.get<std::string>() : n.dump());
      }
      if (auto it = j.find("qualityLevel"); it != j.end() && it->is_number_integer()) start = it->get<int>();
    }
  }
  int last = static_cast<int>(qualityNames.size()) - 1;
  // The list is never empty here, so last is a valid index. With four names, a start of 7 or the
  // unset -1 both give 3.
  qualityLevel = start >= 0 && start <= last ? start : last;
}

// Defined here, where Material is a complete type, as unique_ptr needs that to delete it.
RenderState::~RenderState() = default;

Material* RenderState::Keep(std::unique_ptr<Material> m) {
  Material* raw = m.get();
  // Registered so that copies of objects referring to it by instance id find it.
  Engine::Current().RegisterObject(raw);
  madeMaterials_.push_back(std::move(m));
  return raw;
}

void RenderState::AddParticleSystem(ParticleSystem* ps) {
  // A second entry would advance the system twice a frame.
  for (auto& r : particles_)
    if (r.Get() == ps) return;
  particles_.emplace_back(ps);
}

void RenderState::RemoveParticleSystem(ParticleSystem* ps) {
  // Also sweeps out references whose system is gone.
  std::erase_if(particles_, [ps](const Ref<ParticleSystem>& r) { return r.Get() == ps || !r; });
}

void RenderState::OnCameras() {
  float dt = Time::deltaTime();
  // A copy: a system may switch another off while it advances.
  std::vector<Ref<ParticleSystem>> live = particles_;
  for (auto& r : live)
    if (ParticleSystem* ps = r.Get()) ps->Advance(dt);
}

}  // namespace engine
