#pragma once
// The frame's animator phase: timeline directors advance first (their signals may start
// animations), then video players, then animators. Components join while active and enabled and
// leave when switched off; the lists are walked over a snapshot, so a callback that switches
// components on or off or destroys them is safe. The system also keeps, per engine, the animator
// controllers read from content and the video clip lengths of content/videos.json.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class AnimatorController;
class TimelineDirector;
class VideoPlayer;

class AnimationSystem : public EngineSystem {
 public:
  void OnAnimators() override;

  void Add(Animator* a);
  void Remove(Animator* a);
  void Add(TimelineDirector* d);
  void Remove(TimelineDirector* d);
  void Add(VideoPlayer* v);
  void Remove(VideoPlayer* v);

  // content/animators/<name>.json, read once per engine; none (reported once) when unusable.
  std::shared_ptr<const AnimatorController> Controller(const std::string& name);
  // The length in seconds of a clip named in content/videos.json ({"Name": seconds, ...}).
  std::optional<double> VideoLength(const std::string& clip);

 private:
  template <class T>
  static void AddTo(std::vector<Ref<T>>& list, T* item);
  template <class T>
  static void RemoveFrom(std::vector<Ref<T>>& list, T* item);

  std::vector<Ref<TimelineDirector>> directors_;
  std::vector<Ref<VideoPlayer>> videos_;
  std::vector<Ref<Animator>> animators_;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
  std::optional<std::map<std::string, double>> videoLengths_;
};

}  // namespace engine
