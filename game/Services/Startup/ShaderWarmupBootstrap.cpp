/*
 * Awake starts WarmUp, which awaits an asynchronous load, checks the outcome and type of the
 * result, and then warms the set in one call. The static warmedUp is shared by all instances and
 * turns true only after that call returns without throwing.
 */
#include "game/Services/Startup/ShaderWarmupBootstrap.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/RemoteContent.h"
#include "engine/render/ShaderVariantSet.h"

namespace game {

using engine::Log;

bool ShaderWarmupBootstrap::warmedUp = false;

void ShaderWarmupBootstrap::Awake() {
  if (warmedUp) {
    Log::Info("[ShaderWarmupBootstrap] Already warmed up, skipping.");
    return;
  }
  // The coroutine runs on this object and may still be awaiting the load when the scene changes,
  // so the object has to survive that change.
  engine::Object::DontDestroyOnLoad(gameObject());
  StartCoroutine(WarmUp());
}

engine::Routine ShaderWarmupBootstrap::WarmUp() {
  if (shaderVariantCollectionRef.empty()) {
    Log::Warning("[ShaderWarmupBootstrap] No shader variant collection reference assigned.");
    co_return;
  }
  Log::Info("[ShaderWarmupBootstrap] Loading shader variant collection " + shaderVariantCollectionRef + "...");
  collection_ = engine::RemoteContent::LoadAssetAsync(shaderVariantCollectionRef);
  // The polling lambda owns a share of the load, so what it reads stays alive independently of the
  // member.
  auto load = collection_;
  auto loaded = [load] { return load->isDone(); };
  co_await engine::WaitUntil(loaded);
  if (!load->succeeded()) {
    Log::Error("[ShaderWarmupBootstrap] Failed to load the shader variant collection: " + load->error());
    co_return;
  }
  // The cast gives null both for a null result and for an asset of another type.
  auto* set = dynamic_cast<engine::ShaderVariantSet*>(load->result());
  if (!set) {
    Log::Error("[ShaderWarmupBootstrap] The loaded shader variant collection is empty.");
    co_return;
  }
  Log::Info("[ShaderWarmupBootstrap] Warming up shaders...");
  const float started = engine::Time::realtimeSinceStartup();
  try {
    set->WarmUp();
  } catch (const std::exception& e) {
    Log::Error("[ShaderWarmupBootstrap] WarmUp threw exception: {0}", e.what());
    co_return;
  }
  warmedUp = true;
  Log::Info("[ShaderWarmupBootstrap] Shader warmup complete in {0:.3f} seconds.",
            engine::Time::realtimeSinceStartup() - started);
}

}  // namespace game
