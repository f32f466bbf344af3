#pragma once
// A behaviour that writes down what the animation platform sends it: animation events (with
// their argument and frame), animator-move and IK messages. Optional hooks let a test act inside
// those messages.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/reflect/ClassBinder.h"

namespace anim_test {

class AnimRecorder : public engine::Script {
 public:
  struct Call {
    std::string what;
    long long frame;
  };
  std::vector<Call> calls;
  std::function<void()> onMove;
  std::function<void(int)> onIK;

  void Step(const std::string& foot) { Note("Step:" + foot); }
  void Hit() { Note("Hit"); }
  void Count(int n) { Note("Count:" + std::to_string(n)); }
  void Begin() { Note("Begin"); }
  void End() { Note("End"); }
  void OnAnimatorMove() override {
    Note("Move");
    if (onMove) onMove();
  }
  void OnAnimatorIK(int layer) override {
    Note("IK" + std::to_string(layer));
    if (onIK) onIK(layer);
  }

  // The frames on which `what` was noted.
  std::vector<long long> FramesOf(const std::string& what) const {
    std::vector<long long> out;
    for (auto& c : calls)
      if (c.what == what) out.push_back(c.frame);
    return out;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.what);
    return out;
  }
  void Note(const std::string& what) { calls.push_back({what, engine::Time::frameCount()}); }

  static void Bind(engine::ClassBinder<AnimRecorder>& b) {
    b.Method("Step", &AnimRecorder::Step)
        .Method("Hit", &AnimRecorder::Hit)
        .Method("Count", &AnimRecorder::Count)
        .Method("Begin", &AnimRecorder::Begin)
        .Method("End", &AnimRecorder::End);
  }
};

}  // namespace anim_test
