#pragma once
// A platform subsystem (physics, tweens, animators, cameras, prefs...) living in the Engine and
// called at its phases of the frame. Created on first use through Engine::System<T>().
namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Lower runs first within a phase.
  virtual int Order() const { return 0; }
  virtual void OnFrameStart() {}   // before physics: queued main-thread work, device timeline
  virtual void OnPhysicsStep() {}  // after FixedUpdate: simulation and contact messages
  virtual void OnTweens() {}
  virtual void OnAnimators() {}
  virtual void OnCameras() {}
  virtual void OnSceneActivation() {}  // after deferred destruction
  virtual void OnFrameEnd() {}  // after scene activation: prefs flush
  virtual void OnQuit() {}
};

}  // namespace engine
