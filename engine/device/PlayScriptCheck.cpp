/*
 * Walks a play script from first step to last without playing it and collects a text for each name
 * that cannot be resolved. Faults keeps the list of scenes reached so far, and each object path is
 * looked up there first, then among the templates. ObjectPath splits a path and tests it under one
 * root; Finder supplies the roots and remembers what it has built for the length of one call. Step
 * order matters: a scene counts only for the steps after the one that named it, and device changes
 * pile up on one working profile.
 */
#include "engine/device/PlayScriptCheck.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/InputError.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneFile.h"

namespace engine {

namespace {

// An object path as the pointer driver reads it: "Root/Child/..." from a root, or a bare name
// anywhere.
struct ObjectPath {
  // "/Canvas/Play" and "Canvas/Play" both give first "Canvas" and rest "Play"; "Play" alone is
  // bare, with the whole name in first and rest empty.
  std::string first, rest;
  bool bare = false;
  explicit ObjectPath(const std::string& path) {
    std::string p = !path.empty() && path[0] == '/' ? path.substr(1) : path;
    auto slash = p.find('/');
    bare = slash == std::string::npos;
    first = p.substr(0, slash);
    if (!bare) rest = p.substr(slash + 1);
  }
  bool Under(const GameObject* root) const {
    if (bare) {
      bool found = false;
      root->VisitSubtree(true, [&](const GameObject* g) {
        // Overwritten at each object, so the walk has to stop on a match (the false return) for
        // the hit to last.
        found = g->name() == first;
        return !found;
      });
      return found;
    }
    // "Root/" leaves rest empty and means the root itself. The root's own name is not compared
    // here; both callers do that for paths that are not bare.
    return rest.empty() || root->transform()->Find(rest) != nullptr;
  }
};

class Finder {
 public:
  bool InScene(const std::string& scene, const ObjectPath& path) {
    // The entry goes in as null before the build, so a scene that fails to build is remembered too
    // and not built again for the next path. The pointers are not owned here.
    auto [it, fresh] = scenes_.try_emplace(scene, nullptr);
    if (fresh) it->second = ContentCheck::BuildScene(scene);
    if (!it->second) return false;
    for (GameObject* root : it->second->GetRootGameObjects())
      if ((path.bare || root->name() == path.first) && path.Under(root)) return true;
    return false;
  }

  bool InTemplates(const ObjectPath& path) {
    if (!listed_) ListTemplates();
    // A copy "Coin(Clone)/Icon" is matched by the stem "Coin" against the root name in the file,
    // then "Icon" is sought under the prototype. A bare path skips the stem and is compared with
    // its suffix still on.
    std::string stem = path.first;
    if (const std::string clone = "(Clone)"; stem.size() > clone.size() && stem.ends_with(clone))
      stem.resize(stem.size() - clone.size());
    for (auto& [name, rootName] : templates_) {
      if (!path.bare && rootName != stem) continue;
      if (GameObject* proto = Templates::Get(name); proto && path.Under(proto)) return true;
    }
    return false;
  }

 private:
  // Template names with the names their roots carry in the file (the prototype is renamed).
  void ListTemplates() {
    // Set before the listing, so an empty result is not listed again on each lookup.
    listed_ = true;
    for (const std::string& file : ContentCheck::FilesIn("templates")) {
      Json j;
      auto text = Content::Read(file);
      // A template file that cannot be read or parsed, or has no object first in "objects", is
      // left out of the lookup and adds no fault here.
      if (!text || !SceneFile::Parse(*text, file, j) || !j.is_object() || !j.contains("objects") ||
          !j["objects"].is_array() || j["objects"].empty() || !j["objects"][0].is_object())
        continue;
      // 10 characters of folder and 5 of extension: "templates/Coin.json" has 19, so 4 are kept
      // from position 10, "Coin".
      std::string name = file.substr(10, file.size() - 15);  // "templates/" ... ".json"
      templates_.emplace_back(name, j["objects"][0].value("name", std::string("GameObject")));
    }
  }
  std::map<std::string, Scene*> scenes_;
  std::vector<std::pair<std::string, std::string>> templates_;
  bool listed_ = false;
};

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

std::vector<std::string> PlayScriptCheck::Faults(const PlayScript& script, const DeviceProfile& profile,
                                                 const ScriptInputDriver& input, const std::string& firstScene) {
  std::vector<std::string> faults;
  DeviceProfile probe = profile;
  Finder finder;
  std::vector<std::string> visited;  // most recent last
  auto visit = [&visited](const std::string& scene) {
    // A scene entered again moves to the end instead of appearing twice: Menu, Level, then Menu
    // gives Level, Menu. The last entry is thus the current scene, which the fault text relies on.
    visited.erase(std::remove(visited.begin(), visited.end(), scene), visited.end());
    visited.push_back(scene);
  };
  if (!firstScene.empty()) visit(firstScene);
  else if (!ProjectSettings::scenes().empty()) visit(ProjectSettings::scenes().front());
  auto checkPath = [&](const PlayScript::Step& s, const std::string& text) {
    ObjectPath path(text);
    bool found = std::any_of(visited.begin(), visited.end(),
                             [&](const std::string& scene) { return finder.InScene(scene, path); }) ||
                 finder.InTemplates(path);
    if (found) return;
    std::string where = visited.empty() ? std::string("no scene") : "the scene " + visited.back();
    // Skips the current scene and lists the others newest first: after Menu, Level, Shop the text
    // reads "in the scene Shop (nor in Level, Menu, nor in a template)".
    std::vector<std::string> earlier(visited.rbegin() + (visited.empty() ? 0 : 1), visited.rend());
    faults.push_back(s.where + ": no object \"" + text + "\" in " + where + " (nor in " +
                     (earlier.empty() ? "" : Joined(earlier) + ", nor in ") + "a template)");
  };
  for (const auto& s : script.steps) {
    switch (s.kind) {
      case PlayScript::Kind::Load:
      case PlayScript::Kind::WaitScene:
      case PlayScript::Kind::ExpectScene:
        // A missing scene is not added to the visited ones, so later paths are still checked
        // against the scenes before it.
        if (!Content::Exists("scenes/" + s.text + ".json"))
          faults.push_back(s.where + ": there is no scene " + s.text + " (content/scenes/" + s.text + ".json)");
        else visit(s.text);
        break;
      case PlayScript::Kind::Relaunch:
        if (!ProjectSettings::scenes().empty()) visit(ProjectSettings::scenes().front());
        break;
      case PlayScript::Kind::Key:
        if (!input.IsKeyName(s.text)) faults.push_back(s.where + ": unknown key \"" + s.text + "\"");
        break;
      case PlayScript::Kind::Device:
        try {
          // Applied to the copy, so each device step is tried on top of the changes before it, and
          // the caller's profile stays as it was.
          probe.Apply(s.patch, s.where);
        } catch (const InputError& e) {
          faults.push_back(e.what());
        }
        break;
      case PlayScript::Kind::Click:
      case PlayScript::Kind::Hold:
      case PlayScript::Kind::WaitInactive:
        // A hidden object cannot be told from a misspelt one while playing: look it up now.
        checkPath(s, s.text);
        break;
      case PlayScript::Kind::WaitNear:
        checkPath(s, s.text);
        checkPath(s, s.other);
        break;
      default:
        break;
    }
  }
  return faults;
}

}  // namespace engine
