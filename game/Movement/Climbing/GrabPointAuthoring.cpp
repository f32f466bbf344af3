/*
 * Runs the grab point jobs on a scene document and merges their results back into it. Apply builds
 * the objects under a switched-off holder, pairs them with the JSON nodes they came from, runs the
 * jobs by hand, steps the engine once and then writes back. Session carries the state between
 * these steps: the document, the maps from built objects to nodes, and the ids given so far.
 * Pairing goes by position, so it must come before a job adds or removes objects, and writing back
 * must come before the holder is destroyed.
 */
#include "game/Movement/Climbing/GrabPointAuthoring.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/JsonLayout.h"
#include "engine/scene/SceneFile.h"
#include "game/Movement/Climbing/DrawLine.h"
#include "game/Movement/Climbing/DrawLineIndividual.h"
#include "game/Movement/Climbing/HandlePointConnection.h"
#include "game/Movement/Climbing/HandlePoints.h"
#include "game/Movement/Climbing/Point.h"

namespace game::Climbing {

namespace {

using Json = GrabPointAuthoring::Json;
using engine::Component;
using engine::GameObject;
using engine::Object;

// Outside the point objects of a group, only components of these types get their fields rewritten.
bool Authored(const Component* c) {
  return dynamic_cast<const Point*>(c) || dynamic_cast<const HandlePoints*>(c) ||
         dynamic_cast<const HandlePointConnection*>(c) || dynamic_cast<const DrawLine*>(c) ||
         dynamic_cast<const DrawLineIndividual*>(c);
}

// Positions a row computed carry float noise (0.3499999, 8.7e-09): written to 0.1 mm.
Json Vec(const engine::Vector3& v) {
  // Widened to double before scaling, so 0.3499999 becomes 3499.999, rounds to 3500 and is written
  // as 0.35 rather than with the float's own digits.
  auto r = [](float f) { return std::round(static_cast<double>(f) * 1e4) / 1e4; };
  return Json::array({r(v.x), r(v.y), r(v.z)});
}

// The built objects beside the nodes they came from, and the ids the file gives them.
class Session {
 public:
  // Ids already in the document are gathered first, at any depth, so that a new one cannot repeat
  // an id further down the file.
  explicit Session(Json document) : doc_(std::move(document)) { CollectIds(doc_); }

  Json& doc() { return doc_; }

  void Pair(Json& nodes, engine::Transform* parent) {
    const auto& built = parent->children();
    // The n-th node belongs to the n-th built child; the shorter of the two lists ends the
    // pairing.
    for (size_t i = 0; i < nodes.size() && i < built.size(); ++i) PairObject(nodes[i], built[i]->gameObject());
  }

  // The id written for a reference; one is given to objects of the file that lack one.
  std::string IdOf(const Object* o) {
    // Order matters: an id from the file or given earlier wins, then template objects and assets
    // are named by prefix, and what lies outside the holder falls back to its instance number.
    if (auto it = ids_.find(o); it != ids_.end()) return it->second;
    if (auto* go = dynamic_cast<const GameObject*>(o); go && go->scene() == engine::Engine::Current().prototypeScene())
      return "template:" + go->name();
    if (auto* asset = dynamic_cast<const engine::DataAsset*>(o); asset && !asset->path().empty())
      return "asset:" + asset->path();
    const GameObject* owner = dynamic_cast<const GameObject*>(o);
    if (auto* c = dynamic_cast<const Component*>(o)) owner = c->gameObject();
    if (!owner || !owner->transform()->IsChildOf(holder_)) return "#" + std::to_string(o->GetInstanceID());
    // An object's id reads "<parent's id or name>.<name>", a component's "<object's id>.<type>".
    std::string id;
    if (owner == o) {
      engine::Transform* parent = owner->transform()->parent();
      std::string prefix;
      if (parent && parent != holder_) {
        auto known = ids_.find(parent->gameObject());
        // The parent's name stands in while it has no id. Grab under an object with id wall
        // becomes wall.Grab, and a second one wall.Grab-2.
        prefix = (known != ids_.end() ? known->second : parent->gameObject()->name()) + ".";
      }
      id = Fresh(Clean(prefix + owner->name()));
    } else {
      std::string type = engine::TypeRegistry::NameOf(o);
      // Naming a component gives its object an id too. A Climbing.Point on wall.Grab becomes
      // wall.Grab.Point, since the type is cut at its last dot.
      id = Fresh(Clean(IdOf(owner) + "." + type.substr(type.rfind('.') + 1)));
    }
    ids_[o] = id;
    Json* node = nullptr;
    if (owner == o) {
      if (auto it = objectNodes_.find(owner); it != objectNodes_.end()) node = it->second;
    } else if (auto it = componentNodes_.find(static_cast<const Component*>(o)); it != componentNodes_.end()) {
      node = it->second.second;
    }
    if (node) (*node)["id"] = id;
    return id;
  }

  Json Fields(const Component* c) {
    engine::WriteContext ctx;
    // Writing a reference asks for an id, so reading one component's fields can give ids to other
    // objects and add them to their nodes.
    ctx.idOf = [this](const Object* o) { return IdOf(o); };
    Json fields = Json::object();
    if (const engine::TypeInfo* type = engine::TypeRegistry::OfObject(c))
      for (const auto& f : type->fields) fields[f.name] = f.write(c, ctx);
    return fields;
  }

  // A point object as the file holds it: its own values and every component's fields.
  Json PointObject(GameObject* go) {
    Json j = Json::object();
    j["id"] = IdOf(go);
    j["name"] = go->name();
    j["position"] = Vec(go->transform()->localPosition());
    engine::Vector3 e = go->transform()->localEulerAngles();
    if (e.x != 0.f || e.y != 0.f || e.z != 0.f) j["rotation"] = Vec(e);
    Json comps = Json::array();
    for (auto& c : go->components()) {
      if (c.get() == go->transform()) continue;
      Json cj = Json::object();
      cj["type"] = engine::TypeRegistry::NameOf(c.get());
      cj["id"] = IdOf(c.get());
      cj["fields"] = Fields(c.get());
      comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    return j;
  }

  void WriteBack() {
    // Every id is given before any node moves: the nodes edited in place are then copied whole.
    for (Point* p : holder_->gameObject()->GetComponentsInChildren<Point>(true)) {
      IdOf(p->gameObject());
      IdOf(p);
    }
    std::vector<HandlePoints*> groups = holder_->gameObject()->GetComponentsInChildren<HandlePoints>(true);
    std::unordered_map<const HandlePoints*, std::vector<Json>> points;
    for (HandlePoints* group : groups)
      for (engine::Transform* child : group->transform()->children())
        if (child->GetComponent<Point>()) points[group].push_back(PointObject(child->gameObject()));
    // Values are collected before they are assigned, because Fields can itself write ids into
    // nodes.
    std::vector<std::pair<Json*, Json>> fields;
    for (const Component* key : componentOrder_) {
      auto& entry = componentNodes_[key];
      // A component destroyed by the jobs gives null here and is passed over; points directly
      // under a group are skipped because PointObject has them whole.
      if (Component* component = entry.first.Get(); component && Authored(component) && !InsideGroup(component))
        fields.emplace_back(entry.second, Fields(component));
    }
    for (auto& [node, value] : fields) (*node)["fields"] = std::move(value);

    // Deepest groups first, so a group inside another's children is copied once it is rewritten.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
      auto it = objectNodes_.find((*g)->gameObject());
      // A group inside a template instance was not paired, so it has no node and stays as written.
      if (it == objectNodes_.end()) continue;
      Json kids = Json::array();
      size_t next = 0;
      // Children keep their built order. With point A, a lamp and point B, A takes prepared entry
      // 0, the lamp's node is copied, and B takes entry 1; a child with neither a point nor a node
      // is left out.
      for (engine::Transform* child : (*g)->transform()->children()) {
        if (child->GetComponent<Point>()) kids.push_back(std::move(points[*g][next++]));
        else if (auto node = objectNodes_.find(child->gameObject()); node != objectNodes_.end()) kids.push_back(*node->second);
      }
      (*it->second)["children"] = std::move(kids);
    }
  }

  void SetHolder(engine::Transform* holder) { holder_ = holder; }

 private:
  // Point objects directly under a group are written whole with the group's children.
  static bool InsideGroup(const Component* c) {
    engine::Transform* parent = c->transform()->parent();
    return dynamic_cast<const Point*>(c) && parent && parent->GetComponent<HandlePoints>();
  }

  void CollectIds(const Json& j) {
    if (j.is_object()) {
      if (auto it = j.find("id"); it != j.end() && it->is_string()) taken_.insert(it->get<std::string>());
      for (auto& [k, v] : j.items()) CollectIds(v);
    } else if (j.is_array()) {
      for (auto& v : j) CollectIds(v);
    }
  }

  // Ids hold no "/" (it reaches into template copies) nor anything odd.
  static std::string Clean(std::string id) {
    // Spaces and brackets become underscores, so "Grab (1)" gives "Grab__1_". The cast is needed
    // because isalnum is undefined for negative char values.
    for (char& ch : id)
      if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-' && ch != '_') ch = '_';
    return id;
  }

  std::string Fresh(const std::string& base) {
    std::string id = base;
    // With base and base-2 taken this gives base-3.
    for (int n = 2; taken_.count(id); ++n) id = base + "-" + std::to_string(n);
    taken_.insert(id);
    return id;
  }

  void PairObject(Json& node, GameObject* go) {
    // Recorded even for a template instance, whose node a group may have to copy among its
    // children.
    objectNodes_[go] = &node;
    if (auto it = node.find("id"); it != node.end() && it->is_string()) ids_[go] = it->get<std::string>();
    if (node.contains("template")) return;  // an instance: kept as written
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
      std::vector<Component*> built;
      for (auto& c : go->components())
        if (c.get() != go->transform()) built.push_back(c.get());
      size_t next = 0;
      for (Json& cj : *comps) {
        const engine::TypeInfo* type =
            cj.contains("type") && cj["type"].is_string() ? engine::TypeRegistry::Find(cj["type"].get<std::string>()) : nullptr;
        // An entry whose type cannot be created has no built partner, so it is skipped without
        // advancing: with an unknown type followed by a Point, the Point entry gets the first
        // built component.
        if (!type || !type->createComponent || next >= built.size()) continue;
        Component* c = built[next++];
        componentNodes_[c] = {engine::Ref<Component>(c), &cj};
        componentOrder_.push_back(c);
        if (auto id = cj.find("id"); id != cj.end() && id->is_string()) ids_[c] = id->get<std::string>();
      }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) Pair(*kids, go->transform());
  }

  Json doc_;
  engine::Transform* holder_ = nullptr;
  std::set<std::string> taken_;
  std::unordered_map<const Object*, std::string> ids_;
  std::unordered_map<const GameObject*, Json*> objectNodes_;
  // Kept with a reference: points replaced by a rebuild are gone by the time the fields are written.
  std::unordered_map<const Component*, std::pair<engine::Ref<Component>, Json*>> componentNodes_;
  std::vector<const Component*> componentOrder_;  // file order, so given ids do not depend on addresses
};

template <class T>
void RunJobs(GameObject* root) {
  // The holder is switched off, so the jobs are called by hand, and true makes the search include
  // inactive objects.
  for (T* job : root->GetComponentsInChildren<T>(true)) job->Update();
}

}  // namespace

std::optional<Json> GrabPointAuthoring::Apply(const Json& document, const std::string& source) {
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
    engine::Log::Error("{}: no \"objects\" list to edit", source);
    return std::nullopt;
  }
  Session session(document);
  GameObject* holder = GameObject::Create("GrabPointAuthoring");
  // Switched off before anything is built under it, or the built components would wake.
  holder->SetActive(false);
  session.SetHolder(holder->transform());
  engine::SceneFile::Build(session.doc()["objects"], source, nullptr, holder->transform());
  session.Pair(session.doc()["objects"], holder->transform());

  // Rows come first because linking needs the points they place; the drawers follow linking, which
  // raises DrawLine's refresh.
  RunJobs<HandlePoints>(holder);
  RunJobs<HandlePointConnection>(holder);
  RunJobs<DrawLine>(holder);
  RunJobs<DrawLineIndividual>(holder);
  engine::Engine::Current().Step(0.0);  // the rows' replaced points go at the end of a frame

  session.WriteBack();
  engine::Object::DestroyImmediate(holder);
  engine::JsonLayout::Tidy(session.doc());
  // doc() returns a reference, so without the move the whole document would be copied out.
  return std::move(session.doc());
}

bool GrabPointAuthoring::ApplyToFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    engine::Log::Error("{}: cannot be read", path.string());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  Json document;
  if (!engine::SceneFile::Parse(text.str(), path.string(), document)) return false;
  std::optional<Json> edited = Apply(document, path.string());
  if (!edited) return false;
  // Opening with trunc empties the file, so it waits until reading, parsing and applying have
  // succeeded.
  std::ofstream out(path, std::ios::trunc);
  out << engine::JsonLayout::Write(*edited);
  if (!out) {
    engine::Log::Error("{}: cannot be written", path.string());
    return false;
  }
  return true;
}

}  // namespace game::Climbing
