#pragma once
// A loaded scene: a name and its root objects in order. Scenes are owned by the Engine.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Engine;
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int handle_ = 0;
  int buildIndex_ = -1;
  bool loaded_ = false;
  bool prototypes_ = false;  // template store: never active, never found
  std::vector<GameObject*> roots_;
};

}  // namespace engine
