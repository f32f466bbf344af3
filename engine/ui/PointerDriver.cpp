/*
 * Plays pointer gestures on UI objects from code. A gesture checks that its target can be reached,
 * then Down sends enter and down, drags send their moves, and Up sends up, click, end drag and
 * exit as they apply. Enter and exit go to the target and all its ancestors, while the other
 * events go to the nearest object with a live handler for them. One pointer state per engine is
 * shared by all calls, so a press must be released before the next gesture starts. Results tell
 * whether the target was reachable and interactable.
 */
#include "engine/ui/PointerDriver.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

bool Live(const Component* c) { return c->IsAlive() && c->enabled() && c->gameObject()->activeInHierarchy(); }

bool Handles(const GameObject* g, PointerEventType type) {
  for (auto& c : g->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && Live(c.get()) && h->HandlesPointer(type)) return true;
  return false;
}

// The nearest object from `from` upwards that has a live handler for the type, so a press on a
// label inside a button reaches the button. Null when there is none.
GameObject* HandlerObject(GameObject* from, PointerEventType type) {
  for (GameObject* g = from; g; g = g->Parent())
    if (Handles(g, type)) return g;
  return nullptr;
}

void SendTo(GameObject* g, PointerEventType type, const PointerEventData& data) {
  if (!g) return;
  // Weak handles: a handler may destroy or switch off the others.
  std::vector<Ref<Component>> targets;
  for (auto& c : g->components())
    if (dynamic_cast<PointerHandler*>(c.get())) targets.emplace_back(c.get());
  for (auto& r : targets) {
    Component* c = r.Get();
    // Checked again just before each call, since an earlier handler may have destroyed this
    // component or switched it off.
    if (!c || !Live(c)) continue;
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h->HandlesPointer(type)) Guarded("pointer event", [&] { h->OnPointerEvent(type, data); });
  }
}

// The chain is collected before the first event, so a handler that moves an object to another
// parent does not change who is told. Objects destroyed on the way are skipped.
void SendUp(GameObject* from, PointerEventType type, const PointerEventData& data) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* g = from; g; g = g->Parent()) chain.emplace_back(g);
  for (auto& g : chain)
    if (g) SendTo(g.Get(), type, data);
}

// Roots are searched in order, and the first one with a match ends the search.
GameObject* FindIn(const std::vector<GameObject*>& roots, const std::string& name, bool activeOnly) {
  GameObject* found = nullptr;
  for (GameObject* r : roots) {
    r->VisitSubtree(true, [&](const GameObject* g) {
      if (g->name() == name && (!activeOnly || g->activeInHierarchy())) found = const_cast<GameObject*>(g);
      return found == nullptr;
    });
    if (found) break;
  }
  return found;
}

}  // namespace

PointerDriver& PointerDriver::Instance() { return Engine::Current().System<PointerDriver>(); }

// A leading slash is dropped: "/Menu/Play" looks for "Play" under a root named "Menu". A path with
// no other slash, such as "/Play", is a bare name and matches at any depth.
GameObject* PointerDriver::Resolve(const std::string& path) {
  auto roots = Engine::Current().AllRoots();
  std::string p = !path.empty() && path[0] == '/' ? path.substr(1) : path;
  auto slash = p.find('/');
  if (slash == std::string::npos) {
    // A bare name: an active object wins over a switched-off one of the same name.
    if (GameObject* g = FindIn(roots, p, true)) return g;
    return FindIn(roots, p, false);
  }
  std::string first = p.substr(0, slash), rest = p.substr(slash + 1);
  for (GameObject* r : roots) {
    // Several roots may share a name, so a root without the rest of the path does not end the
    // search.
    if (r->name() != first) continue;
    if (Transform* t = r->transform()->Find(rest)) return t->gameObject();
  }
  return nullptr;
}

std::string PointerDriver::Describe(const GameObject* go) { return go->transform()->Path(); }

PointerDriver::Result PointerDriver::Fail(Status s, std::string message) { return Result{s, std::move(message)}; }

PointerDriver::Result PointerDriver::Reach(const std::string& path) {
  GameObject* go = Resolve(path);
  if (!go) return Fail(Status::NotFound, "no object \"" + path + "\"");
  return Reach(go);
}

// The first obstacle found decides the status: gone, switched off, on a disabled canvas, on no
// canvas, or blocked by a group. Whether the widget is interactable is left to Outcome.
PointerDriver::Result PointerDriver::Reach(GameObject* go) {
  if (!go || !go->IsAlive()) return Fail(Status::NotFound, "no object");
  if (!go->activeInHierarchy()) return Fail(Status::Hidden, Describe(go) + " is switched off");
  bool underCanvas = false;
  // The walk goes all the way up, so a disabled outer canvas hides the object even when a nearer
  // canvas is enabled.
  for (const GameObject* g = go; g; g = g->Parent())
    for (Canvas* c : g->GetComponents<Canvas>()) {
      underCanvas = true;
      if (!c->enabled()) return Fail(Status::Hidden, Describe(go) + " is on the disabled canvas " + Describe(g));
    }
  if (!underCanvas) return Fail(Status::Hidden, Describe(go) + " is not on a canvas");
  if (!CanvasGroup::AllowsPointer(go)) return Fail(Status::Blocked, Describe(go) + " is under a canvas group that blocks the pointer");
  return {};
}

// What the widget made of the events: a non-interactable widget ignored them.
PointerDriver::Result PointerDriver::Outcome(GameObject* target) {
  // A target that no longer exists has no widget to object, so it counts as fine.
  if (!target || !target->IsAlive()) return {};
  // Looks upwards too, so a label inside a button is judged by the button.
  auto* s = target->GetComponentInParent<Selectable>();
  if (s && !s->IsInteractable()) return Fail(Status::NotInteractable, Describe(target) + " is not interactable");
  return {};
}

PointerEventData PointerDriver::Data() const {
  PointerEventData d;
  d.position = position_;
  d.pressPosition = pressPosition_;
  d.delta = delta_;
  d.dragging = dragging_;
  return d;
}

// The whole pointer state is set before the first event, because Data() copies it into what the
// handlers receive. The press starts at the target's own position.
void PointerDriver::Down(GameObject* target) {
  target_.Reset(target);
  Vector3 p = target->transform()->position();
  position_ = pressPosition_ = {p.x, p.y};
  delta_ = {0.f, 0.f};
  pressing_ = true;
  dragging_ = false;
  SendUp(target, PointerEventType::PointerEnter, Data());
  // Looked up after the enter events, so a handler they switched on or off is taken into account.
  // The object is remembered because PointerUp goes to it, wherever the click goes.
  pressObject_.Reset(HandlerObject(target, PointerEventType::PointerDown));
  SendTo(pressObject_.Get(), PointerEventType::PointerDown, Data());
}

// Ends the press in a fixed order: up, click, end drag, exit. The remembered objects are cleared
// last because these events still need them.
void PointerDriver::Up(bool click) {
  GameObject* target = target_.Get();
  bool wasDragging = dragging_;
  delta_ = {0.f, 0.f};
  pressing_ = false;
  // During a drag this event still carries dragging as true; it is cleared just before EndDrag is
  // sent.
  SendTo(pressObject_.Get(), PointerEventType::PointerUp, Data());
  // A drag never ends in a click, and a target that its up handler has hidden or blocked gets none
  // either. The click handler is looked up afresh and may be another object than the one pressed.
  if (click && !wasDragging && target && Reach(target).ok())
    SendTo(HandlerObject(target, PointerEventType::PointerClick), PointerEventType::PointerClick, Data());
  if (wasDragging) {
    dragging_ = false;
    SendTo(dragObject_.Get(), PointerEventType::EndDrag, Data());
  }
  if (target) SendUp(target, PointerEventType::PointerExit, Data());
  target_.Reset();
  pressObject_.Reset();
  dragObject_.Reset();
}

PointerDriver::Result PointerDriver::Click(const std::string& path) {
  GameObject* go = Resolve(path);
  // The path is resolved first, so a wrong path gives NotFound even while the pointer is pressed.
  if (!go) return Fail(Status::NotFound, "no object \"" + path + "\"");
  return Click(go);
}

// A non-interactable target still gets the full sequence of events; only the result says that it
// was not interactable.
PointerDriver::Result PointerDriver::Click(GameObject* target) {
  PointerDriver& d = Instance();
  if (d.pressing_) return Fail(Status::AlreadyPressed, "the pointer is already pressed");
  if (Result r = Reach(target); !r) return r;
  // Judged before the events: a button whose click switches itself off was still clicked.
  Result outcome = Outcome(target);
  d.Down(target);
  d.Up(true);
  return outcome;
}

PointerDriver::Result PointerDriver::Press(const std::string& path) {
  GameObject* go = Resolve(path);
  if (!go) return Fail(Status::NotFound, "no object \"" + path + "\"");
  return Press(go);
}

// Leaves the pointer held after the down event until Release, or until a drag's end, lets it go.
PointerDriver::Result PointerDriver::Press(GameObject* target) {
  PointerDriver& d = Instance();
  if (d.pressing_) return Fail(Status::AlreadyPressed, "the pointer is already pressed");
  if (Result r = Reach(target); !r) return r;
  Result outcome = Outcome(target);
  d.Down(target);
  return outcome;
}

// Also ends a running drag: Up then sends EndDrag in place of the click.
PointerDriver::Result PointerDriver::Release() {
  PointerDriver& d = Instance();
  if (!d.pressing_) return Fail(Status::NotPressed, "the pointer is not pressed");
  GameObject* target = d.target_.Get();
  // A widget hidden while held gets its up but no click, and the caller hears why.
  Result reach = target ? Reach(target) : Fail(Status::NotFound, "the pressed object is gone");
  Result outcome = reach.ok() ? Outcome(target) : reach;
  d.Up(true);
  return outcome;
}

PointerDriver::Result PointerDriver::BeginDrag(const std::string& path) {
  GameObject* go = Resolve(path);
  if (!go) return Fail(Status::NotFound, "no object \"" + path + "\"");
  return BeginDrag(go);
}

PointerDriver::Result PointerDriver::BeginDrag(GameObject* target) {
  PointerDriver& d = Instance();
  if (d.pressing_) return Fail(Status::AlreadyPressed, "the pointer is already pressed");
  if (Result r = Reach(target); !r) return r;
  Result outcome = Outcome(target);
  d.Down(target);
  // Set before BeginDrag is sent, so its data already says dragging.
  d.dragging_ = true;
  // The object that handles Drag also gets BeginDrag and EndDrag. With no such object the drag
  // still runs, but those events go nowhere.
  d.dragObject_.Reset(HandlerObject(target, PointerEventType::Drag));
  SendTo(d.dragObject_.Get(), PointerEventType::BeginDrag, d.Data());
  return outcome;
}

PointerDriver::Result PointerDriver::DragBy(Vector2 delta) {
  PointerDriver& d = Instance();
  if (!d.pressing_ || !d.dragging_) return Fail(Status::NotPressed, "no drag is running");
  Result outcome = Outcome(d.target_.Get());
  d.delta_ = delta;
  // Moves add up while the press position stays: pressed at (100, 50), two moves of (10, 0) end at
  // (120, 50).
  d.position_ += delta;
  SendTo(d.dragObject_.Get(), PointerEventType::Drag, d.Data());
  return outcome;
}

PointerDriver::Result PointerDriver::EndDrag() {
  PointerDriver& d = Instance();
  if (!d.pressing_ || !d.dragging_) return Fail(Status::NotPressed, "no drag is running");
  Result outcome = Outcome(d.target_.Get());
  d.Up(false);
  return outcome;
}

PointerDriver::Result PointerDriver::Drag(const std::string& path, Vector2 delta, int moves) {
  GameObject* go = Resolve(path);
  if (!go) return Fail(Status::NotFound, "no object \"" + path + "\"");
  return Drag(go, delta, moves);
}

// Splits the distance evenly: (40, 0) in 4 moves sends four drags of (10, 0). A count below 1 is
// taken as 1, which also avoids dividing by zero.
PointerDriver::Result PointerDriver::Drag(GameObject* target, Vector2 delta, int moves) {
  // The widget's state at the start of the drag is the answer, as for a click.
  Result begun = BeginDrag(target);
  // NotInteractable still means the drag has begun, so it must be moved and ended. With other
  // failures nothing was pressed.
  if (!begun && begun.status != Status::NotInteractable) return begun;
  moves = moves < 1 ? 1 : moves;
  for (int i = 0; i < moves; ++i) DragBy(delta / static_cast<float>(moves));
  EndDrag();
  return begun;
}

// Asks without requiring an engine or a driver; when either is absent the answer is false.
bool PointerDriver::pressing() {
  Engine* e = Engine::TryCurrent();
  PointerDriver* d = e ? e->FindSystem<PointerDriver>() : nullptr;
  return d && d->pressing_;
}

}  // namespace engine
