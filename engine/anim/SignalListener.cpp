/*
 * Keeps a list of signal names paired with events and invokes the matching event when a signal
 * arrives. Lookups by name take the first match, so a later duplicate can be reached only by
 * index.
 */
#include "engine/anim/SignalListener.h"

namespace engine {

void SignalListener::Reaction::Bind(ClassBinder<Reaction>& b) {
  b.Field("signal", &Reaction::signal).Field("reaction", &Reaction::reaction);
}

void SignalListener::Bind(ClassBinder<SignalListener>& b) { b.Field("events", &SignalListener::reactions_); }

std::vector<std::string> SignalListener::GetRegisteredSignals() const {
  std::vector<std::string> names;
  for (const auto& r : reactions_) names.push_back(r.signal);
  return names;
}

std::string SignalListener::GetSignalAssetAtIndex(int index) const {
  if (index < 0 || index >= Count()) return {};
  return reactions_[static_cast<size_t>(index)].signal;
}

SceneEvent<>* SignalListener::GetReaction(const std::string& signal) {
  for (auto& r : reactions_)
    if (r.signal == signal) return &r.reaction;
  return nullptr;
}

// Gives the stored event itself, so changes made through the pointer affect later notifications.
SceneEvent<>* SignalListener::GetReactionAtIndex(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &reactions_[static_cast<size_t>(index)].reaction;
}

// Reuses an existing entry, so adding the same signal twice returns the same event.
SceneEvent<>& SignalListener::AddReaction(const std::string& signal) {
  if (SceneEvent<>* existing = GetReaction(signal)) return *existing;
  reactions_.push_back(Reaction{signal, {}});
  return reactions_.back().reaction;
}

// A signal that arrives while the listener is inactive is dropped, not queued.
void SignalListener::OnNotify(const std::string& signal) {
  if (!isActiveAndEnabled()) return;
  if (SceneEvent<>* r = GetReaction(signal)) r->Invoke();
}

}  // namespace engine
