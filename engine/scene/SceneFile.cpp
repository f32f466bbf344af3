/*
 * Builds game objects from JSON, writes live objects back to the same form, and copies objects by
 * doing one after the other. A build has two passes: the first creates objects and components and
 * records their ids, while component fields are only queued; the second reads the fields, when
 * each id in the build is known and references may point forwards. Builder holds the state of one
 * build, and BuildObjects runs it between BeginLoad and EndLoad. Templates are built once into the
 * prototype scene and found there by root name; a template placed inside a scene file is built
 * straight from its parsed JSON.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {
namespace {

// The parsed files of content/templates/, read once per Engine and shared by every instance.
class TemplateFiles : public EngineSystem {
 public:
  // The template's single root object, or none (the fault is logged once, naming the file).
  const Json* Root(const std::string& name) {
    // A failed read is stored as an empty entry, so the file is tried once per Engine. The pointer
    // returned stays good while other templates are added, because an unordered_map doesn't move
    // its elements; queued fields depend on that.
    auto [it, fresh] = files_.try_emplace(name);
    if (fresh) it->second = Read(name);
    return it->second ? &(*it->second)["objects"][0] : nullptr;
  }
  static std::string FileOf(const std::string& name) { return "templates/" + name + ".json"; }

 private:
  static std::optional<Json> Read(const std::string& name) {
    std::string file = FileOf(name);
    auto text = Content::Read(file);
    if (!text) return std::nullopt;  // the place that asked reports it
    Json j;
    if (!SceneFile::Parse(*text, file, j)) return std::nullopt;
    const Json* objects = j.is_object() && j.contains("objects") ? &j["objects"] : nullptr;
    // Root indexes into "objects" without looking, so a file of any other shape has to be turned
    // away here.
    if (!objects || !objects->is_array() || objects->size() != 1 || !(*objects)[0].is_object()) {
      Log::Error("{}: a template holds exactly one root object in \"objects\"", file);
      return std::nullopt;
    }
    return j;
  }
  std::unordered_map<std::string, std::optional<Json>> files_;
};

// One file being read: the scene (or top template) itself, or a template placed in it. Its ids
// are kept under `prefix`, so an instance "door" holds its inner "hinge" as "door/hinge".
struct Frame {
  std::string source;
  std::string prefix;
};

// Fields waiting for the second pass. The JSON is borrowed, not copied: the list handed to
// BuildObjects and the cached template files must outlive ReadFields.
struct PendingFields {
  Component* component;
  const TypeInfo* type;
  const Json* fields;
  std::string source;
  std::string where;
  std::vector<std::string> scopes;  // id prefixes tried in order when a reference is resolved
};

const std::set<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "position",
                                           "rotation", "scale", "components", "children"};
// An instance entry has no "components": the key is reported as unknown and its contents are not
// built. Components inside the template are changed through "overrides".
const std::set<std::string> kInstanceKeys = {"template", "id", "name", "tag", "layer", "active", "position",
                                             "rotation", "scale", "children", "overrides"};

struct Builder {
  std::unordered_map<std::string, Object*> ids;
  // Read in this order, so a later entry for the same component wins; overrides rely on being
  // queued after the template's own fields.
  std::vector<PendingFields> pending;
  std::vector<std::string> chain;  // templates being placed, outermost first
  int anonymous = 0;
  // Content is checked (tags, names, nested keys); a copy of live objects is taken as it is.
  bool content = true;

  static void Error(const std::string& source, const std::string& where, const std::string& msg) {
    Log::Error("{}: {}: {}", source, where, msg);
  }

  // Records an object under its frame's prefix plus its own id. A faulty id is logged and the
  // object is still built, only not reachable by that id. With a duplicate, the first holder keeps
  // it.
  void AddId(const Json& desc, Object* o, const Frame& f, const std::string& where) {
    auto it = desc.find("id");
    if (it == desc.end()) return;
    if (!it->is_string()) return Error(f.source, where, "id must be a string");
    const std::string& id = it->get_ref<const std::string&>();
    // The slash separates instance prefixes, so an id containing one could be mistaken for an
    // object inside an instance.
    if (id.find('/') != std::string::npos) return Error(f.source, where, "an id cannot hold '/' " + it->dump());
    if (!ids.emplace(f.prefix + id, o).second) Error(f.source, where, "duplicate id " + it->dump());
  }

  // With the scopes "" and "door/", the reference "hinge" is looked up as "hinge", then as
  // "door/hinge", and only then as a template, asset or live object.
  Object* Resolve(const std::string& ref, const std::vector<std::string>& scopes) const {
    for (const std::string& scope : scopes)
      if (auto it = ids.find(scope + ref); it != ids.end()) return it->second;
    return SceneFile::ResolveGlobal(ref);
  }

  void Pose(const Json& desc, Transform* t, const Frame& f, const std::string& where) {
    auto vec3 = [&](const char* key, Vector3& v) {
      auto it = desc.find(key);
      if (it == desc.end()) return true;
      if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
          !(*it)[2].is_number()) {
        Error(f.source, where, std::string(key) + " must be [x, y, z]");
        return false;
      }
      v = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
      return true;
    };
    // Starting from the current pose lets an instance entry give only what it changes: a missing
    // or malformed key leaves the value that the template's root already set.
    Vector3 p = t->localPosition(), s = t->localScale(), e(0, 0, 0);
    vec3("position", p);
    vec3("scale", s);
    t->SetLocalPosition(p);
    t->SetLocalScale(s);
    if (auto it = desc.find("rotation"); it != desc.end()) {
      if (it->is_array() && it->size() == 4) {
        if (!std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number(); }))
          return Error(f.source, where, "rotation must be [x, y, z] or [x, y, z, w]");
        // The file stores x, y, z, w but the constructor takes w first, hence index 3 in front. A
        // list of three is read as Euler angles instead.
        t->SetLocalRotation(
            Quaternion((*it)[3].get<float>(), (*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()));
      } else if (vec3("rotation", e)) {
        t->SetLocalRotation(Quat::Euler(e));
      }
    }
  }

  // Tag, layer and pose: what an object entry and an instance entry both set.
  void Placement(const Json& desc, GameObject* go, const Frame& f, const std::string& where) {
    if (auto it = desc.find("tag"); it != desc.end()) {
      const auto& tags = ProjectSettings::tags();
      if (!it->is_string()) Error(f.source, where, "tag must be a string");
      else if (content && std::find(tags.begin(), tags.end(), it->get<std::string>()) == tags.end())
        Error(f.source, where, "unknown tag " + it->dump() + " (not in project.json)");
      else go->SetTag(it->get<std::string>());
    }
    if (auto it = desc.find("layer"); it != desc.end()) {
      // Compared as a 64-bit number before it is narrowed: 4294967296 would become 0 as an int and
      // pass for a valid layer.
      if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 32)
        go->SetLayer(it->get<int>());
      else if (it->is_string() && ProjectSettings::LayerOf(it->get<std::string>()) >= 0)
        go->SetLayer(ProjectSettings::LayerOf(it->get<std::string>()));
      else Error(f.source, where, "unknown layer " + it->dump() + " (not in project.json)");
    }
    Pose(desc, go->transform(), f, where);
  }

  // A name of the wrong type falls back quietly, because the callers report it themselves.
  static std::string NameOf(const Json& desc, const std::string& otherwise) {
    auto it = desc.find("name");
    return it != desc.end() && it->is_string() ? it->get<std::string>() : otherwise;
  }

  void UnknownKeys(const Json& desc, const std::set<std::string>& known, const Frame& f, const std::string& where) {
    // Unknown keys are reported and nothing more; the object is still built from the keys that are
    // known.
    for (auto& [key, value] : desc.items())
      if (!known.count(key)) Error(f.source, where, "unknown key '" + key + "'");
  }

  void Children(const Json& desc, GameObject* go, const Frame& f, const std::string& where) {
    auto it = desc.find("children");
    if (it == desc.end()) return;
    if (!it->is_array()) return Error(f.source, where, "children must be a list");
    // The scene is null because the parent already decides where the child belongs. The place text
    // grows with each level, as in objects[0]'Door'/'Hinge'.
    for (size_t i = 0; i < it->size(); ++i) MakeObject((*it)[i], nullptr, go->transform(), where + "/", f);
  }

  // Inactive objects are switched off last so their children were built in place.
  static void Active(const Json& desc, GameObject* go) {
    if (auto it = desc.find("active"); it != desc.end() && it->is_boolean() && it->get<bool>() != go->activeSelf())
      go->SetActive(it->get<bool>());
  }

  // Builds one entry and everything below it, handing over to MakeInstance when it names a
  // template. Returns null only when there is nothing to build from; other faults are logged and
  // the object is kept.
  GameObject* MakeObject(const Json& desc, Scene* scene, Transform* parent, const std::string& at, const Frame& f) {
    if (!desc.is_object()) {
      Error(f.source, at, "an object must be a JSON object");
      return nullptr;
    }
    if (desc.contains("template")) return MakeInstance(desc, scene, parent, at, f);
    std::string name = NameOf(desc, "GameObject");
    std::string where = at + "'" + name + "'";
    if (desc.contains("name") && !desc["name"].is_string()) Error(f.source, where, "name must be a string");
    UnknownKeys(desc, kObjectKeys, f, where);
    GameObject* go = Engine::Current().CreateObject(name, parent, scene);
    // The id is recorded now although nothing reads it yet: references are resolved in ReadFields,
    // after the whole tree exists.
    AddId(desc, go, f, where);
    Placement(desc, go, f, where);
    if (auto it = desc.find("components"); it != desc.end()) {
      if (!it->is_array()) Error(f.source, where, "components must be a list");
      else
        for (size_t i = 0; i < it->size(); ++i)
          ComponentOf((*it)[i], go, f, where + ".components[" + std::to_string(i) + "]");
    }
    Children(desc, go, f, where);
    Active(desc, go);
    return go;
  }

  // A copy of a template built in place: its ids under "<instance id>/", the entry's own values
  // over its root's, the entry's children under its root, then the overrides.
  GameObject* MakeInstance(const Json& desc, Scene* scene, Transform* parent, const std::string& at, const Frame& f) {
    const Json& t = desc["template"];
    std::string name = t.is_string() ? t.get<std::string>() : std::string();
    std::string where = at + "'" + NameOf(desc, name) + "'";
    UnknownKeys(desc, kInstanceKeys, f, where);
    if (name.empty()) {
      Error(f.source, where, "\"template\" must name a template under templates/");
      return nullptr;
    }
    // Without this check a template that contains itself would recurse without end. If A places B
    // and B places A, the message reads "A -> B -> A".
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
      std::string loop;
      for (auto it = std::find(chain.begin(), chain.end(), name); it != chain.end(); ++it) loop += *it + " -> ";
      Error(f.source, where, "template '" + name + "' includes itself (" + loop + name + ")");
      return nullptr;
    }
    auto& files = Engine::Current().System<TemplateFiles>();
    const Json* root = files.Root(name);
    if (!root) {
      std::string file = TemplateFiles::FileOf(name);
      Error(f.source, where,
            "unknown template '" + name + "' (" + file + (Content::Exists(file) ? " could not be read)" : " is missing)"));
      return nullptr;
    }
    Frame inner;
    // Faults inside the template name its own file: they are the same wherever it is placed.
    inner.source = TemplateFiles::FileOf(name);
    // Inside "house/" an instance "door" gets the prefix "house/door/". An entry without an id
    // gets a numbered prefix instead; the counter is shared by the whole build, so the inner ids
    // of two such instances stay apart.
    if (auto id = desc.find("id"); id != desc.end() && id->is_string()) inner.prefix = f.prefix + id->get<std::string>() + "/";
    else inner.prefix = "\x1f" + std::to_string(++anonymous) + "/";
    // The name is on the chain only while the template's own tree is built, so the same template
    // may be placed again beside this one or under it as a child of the entry.
    chain.push_back(name);
    GameObject* go = MakeObject(*root, scene, parent, "objects[0]", inner);
    chain.pop_back();
    if (!go) return nullptr;
    // The entry's id belongs to the placing file, so it uses that frame's prefix. The root may
    // also have an id of its own under the inner prefix; both then lead to the same object.
    AddId(desc, go, f, where);
    if (auto it = desc.find("name"); it != desc.end()) {
      if (it->is_string()) go->SetName(it->get<std::string>());
      else Error(f.source, where, "name must be a string");
    }
    // Comes after the template's root has been placed, so the entry's tag, layer and pose replace
    // the root's.
    Placement(desc, go, f, where);
    Children(desc, go, f, where);
    if (auto it = desc.find("overrides"); it != desc.end()) Overrides(*it, name, inner.prefix, f, where + ".overrides");
    // Runs after the overrides, so the entry's own "active" has the last word over an override
    // that switches the root.
    Active(desc, go);
    return go;
  }

  // {"<inner id>": {"<ComponentType>": {fields}, "active": bool}}: read after the template's own
  // values; references resolve against the placing file's ids, then the instance's own.
  void Overrides(const Json& all, const std::string& templateName, const std::string& innerPrefix, const Frame& f,
                 const std::string& where) {
    if (!all.is_object()) return Error(f.source, where, "overrides must be an object keyed by ids inside the template");
    for (auto& [innerId, body] : all.items()) {
      std::string at = where + "." + innerId;
      // The key may reach into a nested instance: with the prefix "door/", "lock/bolt" finds
      // "door/lock/bolt".
      auto found = ids.find(innerPrefix + innerId);
      if (found == ids.end()) {
        Error(f.source, at, "no id '" + innerId + "' inside template '" + templateName + "'");
        continue;
      }
      GameObject* go = dynamic_cast<GameObject*>(found->second);
      // Ids are given to game objects and components alone, so what isn't the one is the other; a
      // component's id stands for the object that carries it.
      if (!go) go = dynamic_cast<Component*>(found->second)->gameObject();
      if (!body.is_object()) {
        Error(f.source, at, "an override is an object of component types (and \"active\")");
        continue;
      }
      for (auto& [key, value] : body.items()) {
        if (key == "active") {
          // Takes effect at once, unlike component fields, which wait in the queue.
          if (value.is_boolean()) go->SetActive(value.get<bool>());
          else Error(f.source, at, "active must be true or false");
          continue;
        }
        const TypeInfo* type = TypeRegistry::Find(key);
        if (!type || !type->createComponent) {
          Error(f.source, at, "unknown component type '" + key + "'");
          continue;
        }
        Component* target = nullptr;
        // Takes the first component with exactly this type record. When an object has two of the
        // same type, the second can't be reached by an override.
        for (auto& c : go->components())
          if (TypeRegistry::OfObject(c.get()) == type) {
            target = c.get();
            break;
          }
        if (!target) Error(f.source, at, "'" + go->name() + "' has no " + key);
        else if (!value.is_object()) Error(f.source, at + "." + key, "fields must be an object");
        else pending.push_back({target, type, &value, f.source, at + "." + key, {f.prefix, innerPrefix}});
      }
    }
  }

  void ComponentOf(const Json& desc, GameObject* go, const Frame& f, const std::string& where) {
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
      Error(f.source, where, "a component needs a \"type\"");
      return;
    }
    std::string typeName = desc["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->createComponent) {
      Error(f.source, where, "unknown component type '" + typeName + "'");
      return;
    }
    // The component is attached in the first pass so that its id can be referred to, while its
    // fields are left for the second.
    Component* c = go->AttachComponent(type->createComponent());
    AddId(desc, c, f, where);
    // Only a Behaviour can be switched on or off; for other components the key has no effect.
    if (auto it = desc.find("enabled"); it != desc.end() && it->is_boolean())
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(it->get<bool>());
    if (auto it = desc.find("fields"); it != desc.end()) {
      if (!it->is_object()) Error(f.source, where, "fields must be an object");
      else pending.push_back({c, type, &*it, f.source, where + " " + typeName, {f.prefix}});
    }
  }

  // The second pass: reads the queued fields of all components, then tells each component, then
  // checks the names gathered on the way. The order matters, as OnFieldsLoaded may look at other
  // components and should find their fields already read.
  void ReadFields() {
    std::vector<Component*> read;
    std::vector<NameUse> names;  // checked once every field is read
    for (auto& p : pending) {
      ReadContext ctx;
      ctx.file = p.source;
      ctx.path.push_back(p.where);
      // Each entry resolves with its own scopes, so the same reference text can mean different
      // objects in two instances.
      ctx.resolve = [this, &p](const std::string& ref) { return Resolve(ref, p.scopes); };
      ctx.content = content;
      ctx.owner = p.component;
      ctx.deferred = &names;
      for (auto& [key, value] : p.fields->items()) {
        const FieldInfo* field = p.type->FindField(key);
        if (!field) {
          ctx.Error("unknown field '" + key + "'");
          continue;
        }
        // The path holds the place in the file while the field is read, so that errors name it; it
        // is popped again to leave the next field a clean start.
        ctx.path.push_back(key);
        field->read(p.component, value, ctx);
        ctx.path.pop_back();
      }
      // A component may be queued twice, by its template and by an override. It is listed once, so
      // OnFieldsLoaded runs once with the final values. A component that had no "fields" is not
      // called.
      if (std::find(read.begin(), read.end(), p.component) == read.end()) read.push_back(p.component);
    }
    for (Component* c : read) Guarded("OnFieldsLoaded", [&] { c->OnFieldsLoaded(); });
    ContentNames::CheckDeferred(names);
  }
};

}  // namespace

bool SceneFile::Parse(const std::string& text, const std::string& source, Json& out) {
  try {
    // The output is assigned only after parsing succeeds, so on failure it keeps what it held.
    out = Json::parse(text);
    return true;
  } catch (const nlohmann::json::exception& e) {
    Log::Error("{}: malformed JSON: {}", source, e.what());
    return false;
  }
}

namespace {
// `templateName` names the template being built as a prototype: it may not include itself, and
// its root carries the name before fields are read, so a reference to it finds it.
std::vector<GameObject*> BuildObjects(const Json& objects, const std::string& source, Scene* scene, Transform* parent,
                                      const std::function<void(GameObject*)>& prepare, const std::string& templateName,
                                      bool content = true) {
  std::vector<GameObject*> roots;
  // Returns before BeginLoad, so the load is not left open.
  if (!objects.is_array()) {
    Log::Error("{}: \"objects\" must be a list", source);
    return roots;
  }
  Engine& e = Engine::Current();
  e.BeginLoad();
  Builder b;
  b.content = content;
  // Puts the template on its own chain from the start, so placing itself anywhere inside is caught
  // at the first attempt.
  if (!templateName.empty()) b.chain.push_back(templateName);
  Frame top{source, ""};
  for (size_t i = 0; i < objects.size(); ++i)
    if (GameObject* go = b.MakeObject(objects[i], scene, parent, "objects[" + std::to_string(i) + "]", top))
      roots.push_back(go);
  // Templates::Get compares root names. Under its old name, a field referring to this template
  // would start a second build inside the first, and that one another.
  if (!templateName.empty() && !roots.empty()) roots[0]->SetName(templateName);
  b.ReadFields();
  // Called with fields read but before EndLoad, which is how InstantiateWith gets the pose in
  // before Awake.
  if (prepare)
    for (GameObject* r : roots) prepare(r);
  e.EndLoad();
  return roots;
}
}  // namespace

std::vector<GameObject*> SceneFile::Build(const Json& objects, const std::string& source, Scene* scene,
                                          Transform* parent, const std::function<void(GameObject*)>& prepare) {
  return BuildObjects(objects, source, scene, parent, prepare, "");
}

// Resolves references that don't depend on the file being read: "template:<name>", "asset:<path>"
// and "#<instance id>". Other text gives null without a log line.
Object* SceneFile::ResolveGlobal(const std::string& ref) {
  if (ref.rfind("template:", 0) == 0) return Templates::Get(ref.substr(9));
  if (ref.rfind("asset:", 0) == 0) return Assets::Load(ref.substr(6));
  if (!ref.empty() && ref[0] == '#') {
    char* end = nullptr;
    long id = std::strtol(ref.c_str() + 1, &end, 10);
    // The number must run to the end of the text: "#42" looks up 42, while "#42x" is no reference.
    if (end && *end == '\0') return Engine::Current().FindByInstanceId(static_cast<int>(id));
  }
  return nullptr;
}

namespace {
void CollectIds(const GameObject* go, std::unordered_map<const Object*, std::string>& ids) {
  go->VisitSubtree(true, [&](const GameObject* g) {
    // The ids are built from instance ids, so they differ within the tree, and they hold no slash,
    // which AddId would refuse.
    ids[g] = "o" + std::to_string(g->GetInstanceID());
    // The transform is written as its object's pose, not as a component: refer to the object.
    for (auto& c : g->components())
      ids[c.get()] = c.get() == g->transform() ? ids[g] : "c" + std::to_string(c->GetInstanceID());
    return true;
  });
}

// Writes an object with the keys MakeObject reads, so a key changed here must change there too.
// The id map has to cover the whole subtree beforehand, because ids.at throws for an object it
// lacks.
Json WriteObject(const GameObject* go, const std::unordered_map<const Object*, std::string>& ids, WriteContext& ctx) {
  Json j = Json::object();
  j["id"] = ids.at(go);
  j["name"] = go->name();
  j["tag"] = go->tag();
  j["layer"] = go->layer();
  j["active"] = go->activeSelf();
  const Transform* t = go->transform();
  j["position"] = {t->localPosition().x, t->localPosition().y, t->localPosition().z};
  const Quaternion& q = t->localRotation();
  // Same order as Pose expects: w comes last.
  j["rotation"] = {q.x, q.y, q.z, q.w};
  j["scale"] = {t->localScale().x, t->localScale().y, t->localScale().z};
  Json comps = Json::array();
  for (auto& c : go->components()) {
    if (c.get() == t) continue;
    const TypeInfo* type = TypeRegistry::OfObject(c.get());
    if (!type || !type->createComponent) {
      Log::Warning("Instantiate: '{}' has an unbound component that is not copied", go->name());
      continue;
    }
    Json cj = Json::object();
    cj["type"] = type->name;
    cj["id"] = ids.at(c.get());
    if (auto* b = dynamic_cast<const Behaviour*>(c.get())) cj["enabled"] = b->enabled();
    Json fields = Json::object();
    for (auto& f : type->fields) fields[f.name] = f.write(c.get(), ctx);
    cj["fields"] = std::move(fields);
    comps.push_back(std::move(cj));
  }
  j["components"] = std::move(comps);
  Json kids = Json::array();
  for (Transform* k : t->children()) kids.push_back(WriteObject(k->gameObject(), ids, ctx));
  j["children"] = std::move(kids);
  return j;
}
}  // namespace

Json SceneFile::Write(const GameObject* root) {
  std::unordered_map<const Object*, std::string> ids;
  CollectIds(root, ids);
  WriteContext ctx;
  // Decides what a copy shares and what it gets anew. An object inside the tree is written by its
  // local id and resolves to the copy's own part; one outside is written as an asset path or
  // "#<instance id>" and stays the same object.
  ctx.idOf = [&ids](const Object* o) -> std::string {
    auto it = ids.find(o);
    if (it != ids.end()) return it->second;
    // Assets made in code have no path: refer to them as live objects.
    if (auto* asset = dynamic_cast<const DataAsset*>(o); asset && !asset->path().empty()) return "asset:" + asset->path();
    return "#" + std::to_string(o->GetInstanceID());
  };
  return WriteObject(root, ids, ctx);
}

// Returns the shared prototype, building it on first use. Later calls find it among the roots of
// the prototype scene, so its root must keep the name it was given.
GameObject* Templates::Get(const std::string& name) {
  Engine& e = Engine::Current();
  Scene* store = e.prototypeScene();
  for (GameObject* g : store->GetRootGameObjects())
    if (g->name() == name) return g;
  std::string file = TemplateFiles::FileOf(name);
  const Json* root = e.System<TemplateFiles>().Root(name);
  if (!root) {
    // A file that exists but is unusable was already reported when it was read, so only a missing
    // one is logged here.
    if (!Content::Exists(file)) Log::Error("Template '{}' not found ({})", name, file);
    return nullptr;
  }
  auto roots = BuildObjects(Json::array({*root}), file, store, nullptr, {}, name);
  return roots.empty() ? nullptr : roots[0];
}

namespace {
GameObject* InstantiateWith(const GameObject* original, Transform* parent, bool worldPositionStays,
                            const std::pair<Vector3, Quaternion>* pose) {
  if (!original || !original->IsAlive()) {
    Log::Error("Instantiate: the object to copy is none");
    return nullptr;
  }
  Engine& e = Engine::Current();
  // The original is written out in full before the copy exists, so copying an object under itself
  // doesn't copy the copy.
  Json desc = SceneFile::Write(original);
  bool fromTemplate = original->scene() && original->scene() == e.prototypeScene();
  // A template's prototype is named by its path; its copies carry the file's own name, as a '/'
  // in an object's name would make it unreachable by path.
  std::string name = original->name();
  // "Levels/Door" becomes "Door" and the copy "Door(Clone)"; without a slash, npos + 1 wraps to 0
  // and the name stays whole.
  if (fromTemplate) name = name.substr(name.rfind('/') + 1);
  desc["name"] = name + "(Clone)";
  // Must stay alive through BuildObjects, as the queued fields point into it.
  Json list = Json::array({desc});
  Scene* scene = parent ? nullptr : e.activeScene();
  // The pose is set before Awake runs, as the copy's callbacks may read it.
  auto prepare = [&](GameObject* copy) {
    // A given pose comes first. Otherwise the original's world pose is kept if asked for, but not
    // for a template, whose written local pose then counts relative to the new parent.
    if (pose) copy->transform()->SetPositionAndRotation(pose->first, pose->second);
    else if (worldPositionStays && !fromTemplate)
      copy->transform()->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
  };
  // The last argument turns content checks off, since the data comes from live objects and not
  // from a file.
  auto roots = BuildObjects(list, "Instantiate " + original->name(), scene, parent, prepare, "", false);
  return roots.empty() ? nullptr : roots[0];
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  return InstantiateWith(original, parent, worldPositionStays, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  std::pair<Vector3, Quaternion> pose{position, rotation};
  // The false has no effect here, because a given pose takes precedence.
  return InstantiateWith(original, parent, false, &pose);
}

}  // namespace engine
