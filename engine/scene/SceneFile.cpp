#include "engine/scene/SceneFile.h"

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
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

struct PendingFields {
  Component* component;
  const TypeInfo* type;
  const Json* fields;
  std::string where;
};

struct Builder {
  std::string source;
  std::unordered_map<std::string, Object*> ids;
  std::vector<PendingFields> pending;

  void Error(const std::string& where, const std::string& msg) { Log::Error("{}: {}: {}", source, where, msg); }

  bool Pose(const Json& desc, Transform* t, const std::string& where) {
    auto vec3 = [&](const char* key, Vector3& v) {
      auto it = desc.find(key);
      if (it == desc.end()) return true;
      if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
          !(*it)[2].is_number()) {
        Error(where, std::string(key) + " must be [x, y, z]");
        return false;
      }
      v = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
      return true;
    };
    Vector3 p = t->localPosition(), s = t->localScale(), e(0, 0, 0);
    vec3("position", p);
    vec3("scale", s);
    t->SetLocalPosition(p);
    t->SetLocalScale(s);
    if (auto it = desc.find("rotation"); it != desc.end()) {
      if (it->is_array() && it->size() == 4) {
        for (const Json& c : *it)
          if (!c.is_number()) {
            Error(where, "rotation must be [x, y, z] or [x, y, z, w]");
            return false;
          }
        t->SetLocalRotation(
            Quaternion((*it)[3].get<float>(), (*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()));
      } else if (vec3("rotation", e)) {
        t->SetLocalRotation(Quat::Euler(e));
      }
    }
    return true;
  }

  GameObject* MakeObject(const Json& desc, Scene* scene, Transform* parent, const std::string& at) {
    if (!desc.is_object()) {
      Error(at, "an object must be a JSON object");
      return nullptr;
    }
    std::string name = "GameObject";
    auto named = desc.find("name");
    if (named != desc.end() && named->is_string()) name = named->get<std::string>();
    std::string where = at + "'" + name + "'";
    if (named != desc.end() && !named->is_string()) Error(where, "name must be a string");
    GameObject* go = Engine::Current().CreateObject(name, parent, scene);
    if (auto it = desc.find("id"); it != desc.end()) {
      if (!it->is_string()) Error(where, "id must be a string");
      else if (!ids.emplace(it->get<std::string>(), go).second) Error(where, "duplicate id " + it->dump());
    }
    if (auto it = desc.find("tag"); it != desc.end() && it->is_string()) go->SetTag(it->get<std::string>());
    if (auto it = desc.find("layer"); it != desc.end()) {
      if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 32)
        go->SetLayer(it->get<int>());
      else if (it->is_string() && ProjectSettings::LayerOf(it->get<std::string>()) >= 0)
        go->SetLayer(ProjectSettings::LayerOf(it->get<std::string>()));
      else Error(where, "unknown layer " + it->dump());
    }
    Pose(desc, go->transform(), where);
    if (auto it = desc.find("components"); it != desc.end()) {
      if (!it->is_array()) Error(where, "components must be a list");
      else
        for (size_t i = 0; i < it->size(); ++i) ComponentOf((*it)[i], go, where + ".components[" + std::to_string(i) + "]");
    }
    if (auto it = desc.find("children"); it != desc.end()) {
      if (!it->is_array()) Error(where, "children must be a list");
      else
        for (size_t i = 0; i < it->size(); ++i) MakeObject((*it)[i], nullptr, go->transform(), where + "/");
    }
    // Inactive objects are switched off last so their children were built in place.
    if (auto it = desc.find("active"); it != desc.end() && it->is_boolean() && !it->get<bool>()) go->SetActive(false);
    return go;
  }

  void ComponentOf(const Json& desc, GameObject* go, const std::string& where) {
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
      Error(where, "a component needs a \"type\"");
      return;
    }
    std::string typeName = desc["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->createComponent) {
      Error(where, "unknown component type '" + typeName + "'");
      return;
    }
    Component* c = go->AttachComponent(type->createComponent());
    if (auto it = desc.find("id"); it != desc.end() && it->is_string())
      if (!ids.emplace(it->get<std::string>(), c).second) Error(where, "duplicate id " + it->dump());
    if (auto it = desc.find("enabled"); it != desc.end() && it->is_boolean())
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(it->get<bool>());
    if (auto it = desc.find("fields"); it != desc.end()) {
      if (!it->is_object()) Error(where, "fields must be an object");
      else pending.push_back({c, type, &*it, where + " " + typeName});
    }
  }

  void ReadFields() {
    for (auto& p : pending) {
      ReadContext ctx;
      ctx.file = source;
      ctx.path.push_back(p.where);
      ctx.resolve = [this](const std::string& ref) -> engine::Object* {
        auto it = ids.find(ref);
        if (it != ids.end()) return it->second;
        return SceneFile::ResolveGlobal(ref);
      };
      for (auto& [key, value] : p.fields->items()) {
        const FieldInfo* f = p.type->FindField(key);
        if (!f) {
          ctx.Error("unknown field '" + key + "'");
          continue;
        }
        ctx.path.push_back("." + key);
        f->read(p.component, value, ctx);
        ctx.path.pop_back();
      }
    }
    for (auto& p : pending) Guarded("OnFieldsLoaded", [&] { p.component->OnFieldsLoaded(); });
  }
};

}  // namespace

bool SceneFile::Parse(const std::string& text, const std::string& source, Json& out) {
  try {
    out = Json::parse(text);
    return true;
  } catch (const nlohmann::json::exception& e) {
    Log::Error("{}: malformed JSON: {}", source, e.what());
    return false;
  }
}

std::vector<GameObject*> SceneFile::Build(const Json& objects, const std::string& source, Scene* scene,
                                          Transform* parent, const std::function<void(GameObject*)>& prepare) {
  std::vector<GameObject*> roots;
  if (!objects.is_array()) {
    Log::Error("{}: \"objects\" must be a list", source);
    return roots;
  }
  Engine& e = Engine::Current();
  e.BeginLoad();
  Builder b;
  b.source = source;
  for (size_t i = 0; i < objects.size(); ++i)
    if (GameObject* go = b.MakeObject(objects[i], scene, parent, "objects[" + std::to_string(i) + "]")) roots.push_back(go);
  b.ReadFields();
  if (prepare)
    for (GameObject* r : roots) prepare(r);
  e.EndLoad();
  return roots;
}

Object* SceneFile::ResolveGlobal(const std::string& ref) {
  if (ref.rfind("template:", 0) == 0) return Templates::Get(ref.substr(9));
  if (ref.rfind("asset:", 0) == 0) return Assets::Load(ref.substr(6));
  if (!ref.empty() && ref[0] == '#') {
    char* end = nullptr;
    long id = std::strtol(ref.c_str() + 1, &end, 10);
    if (end && *end == '\0') return Engine::Current().FindByInstanceId(static_cast<int>(id));
  }
  return nullptr;
}

namespace {
void CollectIds(const GameObject* go, std::unordered_map<const Object*, std::string>& ids) {
  go->VisitSubtree(true, [&](const GameObject* g) {
    ids[g] = "o" + std::to_string(g->GetInstanceID());
    for (auto& c : g->components()) ids[c.get()] = "c" + std::to_string(c->GetInstanceID());
    return true;
  });
}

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
  ctx.idOf = [&ids](const Object* o) -> std::string {
    auto it = ids.find(o);
    if (it != ids.end()) return it->second;
    // Assets made in code have no path: refer to them as live objects.
    if (auto* asset = dynamic_cast<const DataAsset*>(o); asset && !asset->path().empty()) return "asset:" + asset->path();
    return "#" + std::to_string(o->GetInstanceID());
  };
  return WriteObject(root, ids, ctx);
}

GameObject* Templates::Get(const std::string& name) {
  Engine& e = Engine::Current();
  Scene* store = e.prototypeScene();
  for (GameObject* g : store->GetRootGameObjects())
    if (g->name() == name) return g;
  std::string file = "templates/" + name + ".json";
  auto text = Content::Read(file);
  if (!text) {
    Log::Error("Template '{}' not found ({})", name, file);
    return nullptr;
  }
  Json j;
  if (!SceneFile::Parse(*text, file, j)) return nullptr;
  const Json* objects = j.is_object() && j.contains("objects") ? &j["objects"] : nullptr;
  if (!objects || !objects->is_array() || objects->size() != 1) {
    Log::Error("{}: a template holds exactly one root object in \"objects\"", file);
    return nullptr;
  }
  auto roots = SceneFile::Build(*objects, file, store, nullptr);
  if (roots.empty()) return nullptr;
  roots[0]->SetName(name);
  return roots[0];
}

namespace {
GameObject* InstantiateWith(const GameObject* original, Transform* parent, bool worldPositionStays,
                            const std::pair<Vector3, Quaternion>* pose) {
  if (!original || !original->IsAlive()) {
    Log::Error("Instantiate: the object to copy is none");
    return nullptr;
  }
  Engine& e = Engine::Current();
  Json desc = SceneFile::Write(original);
  bool fromTemplate = original->scene() && original->scene() == e.prototypeScene();
  desc["name"] = original->name() + "(Clone)";
  Json list = Json::array({desc});
  Scene* scene = parent ? nullptr : e.activeScene();
  // The pose is set before Awake runs, as the copy's callbacks may read it.
  auto prepare = [&](GameObject* copy) {
    if (pose) copy->transform()->SetPositionAndRotation(pose->first, pose->second);
    else if (worldPositionStays && !fromTemplate)
      copy->transform()->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
  };
  auto roots = SceneFile::Build(list, "Instantiate " + original->name(), scene, parent, prepare);
  return roots.empty() ? nullptr : roots[0];
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  return InstantiateWith(original, parent, worldPositionStays, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  std::pair<Vector3, Quaternion> pose{position, rotation};
  return InstantiateWith(original, parent, false, &pose);
}

}  // namespace engine
