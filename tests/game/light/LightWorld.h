#pragma once
// The puzzle world of the light puzzles: the light sounds known to the sound player, and helpers
// for walls, mirrors and beams built in code.
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {

class LightWorld : public PuzzleWorld {
 protected:
  LightWorld() {
    for (const char* name : {"Majical Light Match and Appear", "light_emission_cutscene", "Tower Generate"}) {
      audio->audioClips.emplace_back(engine::AudioClip::Create(name, 0.4f));
      audio->audioClipDictionary.try_emplace(name, audio->audioClips.back());
    }
  }

  // A solid box of `size` at `at`, tagged `tag` (none: untagged), turned by `yaw` degrees.
  engine::GameObject* Wall(const engine::Vector3& at, const engine::Vector3& size, const std::string& tag = "",
                           float yaw = 0.f, const char* name = "Wall") {
    auto* go = Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0.f, yaw, 0.f});
    if (!tag.empty()) go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
  }

  // An emitter at `at` facing `yaw`, with its line renderer.
  template <class Beam>
  Beam* Emitter(const engine::Vector3& at, float yaw, int reflections, float maxLength) {
    auto* go = Create("Emitter");
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0.f, yaw, 0.f});
    go->AddComponent<engine::LineRenderer>();
    auto* beam = go->AddComponent<Beam>();
    beam->reflections = reflections;
    beam->maxLength = maxLength;
    beam->ignoreMask = engine::Physics::AllLayers;
    return beam;
  }

  static const std::vector<engine::Vector3>& Points(engine::Component* c) {
    return c->GetComponent<engine::LineRenderer>()->GetPositions();
  }

  static void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }
};

}  // namespace game
