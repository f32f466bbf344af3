#pragma once
// SignalListener: the reactions to named timeline signals, each a scene event list. A director
// notifies it when its playhead passes a signal marker; it reacts only while active and enabled.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"

namespace engine {

class SignalListener : public Behaviour {
 public:
  struct Reaction {
    std::string signal;
    SceneEvent<> reaction;
    static void Bind(ClassBinder<Reaction>& b);
  };

  // The signal names with a reaction, in list order.
  std::vector<std::string> GetRegisteredSignals() const;
  int Count() const { return static_cast<int>(reactions_.size()); }
  std::string GetSignalAssetAtIndex(int index) const;
  // The reaction to a signal; none when the signal is not registered.
  SceneEvent<>* GetReaction(const std::string& signal);
  SceneEvent<>* GetReactionAtIndex(int index);
  // Registers a signal (or returns its existing reaction) so code can add listeners. Not from
  // inside a reaction of this receiver: a new signal may move the reactions being invoked.
  SceneEvent<>& AddReaction(const std::string& signal);

  // Invokes the reaction to `signal`, when there is one and the receiver is active and enabled.
  void OnNotify(const std::string& signal);

  static void Bind(ClassBinder<SignalListener>& b);

 private:
  std::vector<Reaction> reactions_;
};

}  // namespace engine
