#pragma once
// Building objects from the scene file format, and writing live objects back to it.
//
// An object: {"id", "name", "tag", "layer" (index or name), "active", "position", "rotation"
// (Euler degrees or [x,y,z,w]), "scale", "components": [{"type", "id", "enabled", "fields"}],
// "children": [...]}. Positions are local. References inside "fields" name ids of the same file,
// "template:Name", "asset:path" or "#<instance id>" of a live object. Objects are made in a first
// pass and fields read in a second, so references may point forwards. Lifecycle callbacks wait
// until the whole file is built.
//
// A template instance: {"template": "<name under templates/>", "id", "name", "tag", "layer",
// "active", "position", "rotation", "scale", "children", "overrides"} builds a copy of the
// template in place; the entry's values replace its root's, its children go under that root.
// Ids inside the copy are "<instance id>/<inner id>" to the placing file ("a/b/c" when nested);
// the template's own references stay inside the copy. "overrides": {"<inner id>":
// {"<ComponentType>": {fields}, "active": bool}} are read after the template's values; their
// references name the placing file's ids first, then the instance's own. A template placing
// itself, directly or through others, is an error at that place; the rest is built.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"

namespace engine {

using Json = nlohmann::ordered_json;
class GameObject;
class Transform;
class Scene;
class Object;

class SceneFile {
 public:
  // Builds the objects of `objects` (an array) into `scene` or under `parent`; returns the roots
  // made. Errors are logged naming `source`; a malformed object is skipped.
  // `prepare` runs on each root after fields are read and before any Awake.
  static std::vector<GameObject*> Build(const Json& objects, const std::string& source, Scene* scene,
                                        Transform* parent, const std::function<void(GameObject*)>& prepare = {});
  // Parses text; on malformed JSON logs the error naming the file and returns false.
  static bool Parse(const std::string& text, const std::string& source, Json& out);
  // The subtree as one object of the file format: objects inside it get local ids, references
  // that leave it are written as "#<instance id>".
  static Json Write(const GameObject* root);
  // Resolves "template:", "asset:" and "#" references (ids of the file aside).
  static Object* ResolveGlobal(const std::string& ref);
};

class Templates {
 public:
  // The prototype of content/templates/<name>.json (never active, never found), or none.
  static GameObject* Get(const std::string& name);
};

// Copies of live objects or templates, with references inside the copy pointing into the copy.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
  if (!component) return nullptr;
  GameObject* copy = Instantiate(component->gameObject(), parent);
  return copy ? copy->template GetComponent<T>() : nullptr;
}

}  // namespace engine
