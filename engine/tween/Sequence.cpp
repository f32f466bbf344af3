/*
 * Wraps a SequenceCore in a chainable handle: each adding call passes a tween's core, a time or a
 * callback to the shared core, which decides whether to accept it, and returns the handle either
 * way. On an empty handle these calls do nothing.
 */
#include "engine/tween/Sequence.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  Tween::Start(core);
  return Sequence(std::move(core));
}

// The cast holds because a non-empty Sequence is built only from a SequenceCore.
SequenceCore* Sequence::sequence() const { return static_cast<SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(const Tween& t) {
  if (core_) sequence()->Append(t.core());
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  if (core_) sequence()->Join(t.core());
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
  if (core_) sequence()->Insert(at, t.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (core_) sequence()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (core_) sequence()->AppendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (core_) sequence()->InsertCallback(at, std::move(fn));
  return *this;
}

}  // namespace engine
