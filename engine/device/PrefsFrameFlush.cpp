#include "engine/device/PrefsFrameFlush.h"

#include "engine/core/Engine.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PrefsStore.h"

namespace engine {

void PrefsFrameFlush::Install(PrefsStore* store) {
  PlayerPrefs::SetStore(store);
  Engine::Current().System<PrefsFrameFlush>().store_ = store;
}

void PrefsFrameFlush::OnFrameEnd() {
  if (store_ && PlayerPrefs::Store() == store_ && store_->Dirty()) store_->Flush();
}

void PrefsFrameFlush::OnQuit() {
  if (store_ && PlayerPrefs::Store() == store_) store_->Flush();
}

PrefsFrameFlush::~PrefsFrameFlush() {
  if (store_ && PlayerPrefs::Store() == store_) PlayerPrefs::SetStore(nullptr);
}

}  // namespace engine
