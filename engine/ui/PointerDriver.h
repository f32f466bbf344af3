#pragma once
// Drives the pointer over UI widgets named by object path, for tests and play scripts: click,
// press and release, and drag.
//
// Guarantees: a widget is reached only when it is active in the hierarchy, lies under a canvas,
// every canvas above it is enabled and no enabled canvas group above it stops the pointer (blocks
// raycasts off). Otherwise nothing is sent and the result says why. Each event goes to the nearest
// object, from the widget up its parents, with a live component handling it (enter and exit go to
// every such object up the chain); widgets then apply their own rules (a non-interactable button
// ignores the click, which the result reports). Whether the widget was interactable is read
// before the events go out, so a widget that switches itself off when clicked still reports the
// click it took.
//
// Order of events: click = enter, down, up, click, exit. Press = enter, down; Release = up, click
// (when the widget is still reachable), exit. Drag = enter, down, begin drag, drag per move, up,
// end drag, exit (no click after a drag). One pointer; its state is kept per engine.
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class GameObject;

class PointerDriver : public EngineSystem {
 public:
  enum class Status { Delivered, NotFound, Hidden, Blocked, NotInteractable, NotPressed, AlreadyPressed };
  struct Result {
    Status status = Status::Delivered;
    std::string message;  // empty when delivered
    bool ok() const { return status == Status::Delivered; }
    explicit operator bool() const { return ok(); }
  };

  // An object by path "Root/Child/Leaf" or by name, switched-off ones included.
  static GameObject* Resolve(const std::string& path);
  // Whether the pointer can reach the object (see above); delivers nothing.
  static Result Reach(const std::string& path);
  static Result Reach(GameObject* target);

  static Result Click(const std::string& path);
  static Result Click(GameObject* target);
  static Result Press(const std::string& path);
  static Result Press(GameObject* target);
  static Result Release();
  static Result Drag(const std::string& path, Vector2 delta, int moves = 1);
  static Result Drag(GameObject* target, Vector2 delta, int moves = 1);
  // A drag over several frames: begin, then DragBy as often as wanted, then EndDrag.
  static Result BeginDrag(const std::string& path);
  static Result BeginDrag(GameObject* target);
  static Result DragBy(Vector2 delta);
  static Result EndDrag();
  static bool pressing();

 private:
  static PointerDriver& Instance();
  static Result Fail(Status s, std::string message);
  static Result Outcome(GameObject* target);
  static std::string Describe(const GameObject* go);
  PointerEventData Data() const;
  void Down(GameObject* target);
  void Up(bool click);

  Ref<GameObject> target_;
  Ref<GameObject> pressObject_;
  Ref<GameObject> dragObject_;
  bool pressing_ = false;
  bool dragging_ = false;
  Vector2 position_{0.f, 0.f};
  Vector2 pressPosition_{0.f, 0.f};
  Vector2 delta_{0.f, 0.f};
};

}  // namespace engine
