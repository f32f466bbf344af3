/*
 * Holds callbacks back until a later frame. Enqueue stamps each one with the current frame number,
 * and OnFrameStart runs the leading entries whose stamp is older than the frame now starting.
 */
#include "engine/device/MainThreadDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

int MainThreadDispatcher::Order() const { return Device::kOrder; }

MainThreadDispatcher& MainThreadDispatcher::Get() { return Engine::Current().System<MainThreadDispatcher>(); }

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
  MainThreadDispatcher& d = Get();
  d.queue_.push_back({Engine::Current().time().frameCount, std::move(work)});
  Log::Info("[Dispatcher] Queued work for the main thread ({} waiting)", d.queue_.size());
}

int MainThreadDispatcher::pending() { return static_cast<int>(Get().queue_.size()); }

void MainThreadDispatcher::OnFrameStart() {
  const long long frame = Engine::Current().time().frameCount;
  size_t ready = 0;
  while (ready < queue_.size() && queue_[ready].frame < frame) ++ready;
  if (ready == 0) return;
  // The batch leaves queue_ before it runs, since work may call Enqueue and growing the vector
  // during the loop would invalidate its iterators. Work added that way carries this frame's
  // number and waits.
  std::vector<Work> batch(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.begin() + ready));
  queue_.erase(queue_.begin(), queue_.begin() + ready);
  for (auto& w : batch) Guarded("main-thread work", w.fn);
}

}  // namespace engine
