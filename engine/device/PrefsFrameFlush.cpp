/*
 * Acts on store_ only while Prefs still points to it, since a destroyed store detaches itself from
 * Prefs and store_ would then dangle.
 */
#include "engine/device/PrefsFrameFlush.h"

#include "engine/core/Engine.h"
#include "engine/device/Prefs.h"
#include "engine/device/PrefsStore.h"

namespace engine {

void PrefsFrameFlush::Install(PrefsStore* store) {
  Prefs::SetStore(store);
  Engine::Current().System<PrefsFrameFlush>().store_ = store;
}

void PrefsFrameFlush::OnFrameEnd() {
  if (store_ && Prefs::Store() == store_ && store_->Dirty()) store_->Flush();
}

void PrefsFrameFlush::OnQuit() {
  // Flush itself returns early when nothing changed.
  if (store_ && Prefs::Store() == store_) store_->Flush();
}

PrefsFrameFlush::~PrefsFrameFlush() {
  if (store_ && Prefs::Store() == store_) Prefs::SetStore(nullptr);
}

}  // namespace engine
