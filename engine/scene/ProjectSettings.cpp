/*
 * Keeps one process-wide set of project settings and answers questions about scenes, tags, layers
 * and physics from it. The accessors go through Loaded, which reads project.json the first time;
 * Reload and LoadFromText refill the same storage. Each fill starts from the defaults, so nothing
 * survives from the settings before, and faults in single entries are logged or skipped while the
 * rest still applies.
 */
#include "engine/scene/ProjectSettings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace engine {
namespace {
struct Settings {
  bool loaded = false;
  std::vector<std::string> scenes;
  std::vector<std::string> tags{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
  std::array<std::string, 32> layers{};
  // Bit b of entry a tells whether layers a and b collide. Both halves of the matrix are kept
  // equal, so a lookup needs only one of them.
  std::array<uint32_t, 32> collide{};
  std::map<std::string, int> order;
  int physicsFps = 50;
  NavSettings navigation;
};

Settings& Stored() {
  static Settings s;
  return s;
}

void Defaults(Settings& s) {
  s = Settings{};
  s.layers[0] = "Default";
  s.layers[1] = "TransparentFX";
  s.layers[2] = "Ignore Raycast";
  s.layers[4] = "Water";
  s.layers[5] = "UI";
  s.collide.fill(~0u);
  // Set with the defaults and not after a good read, so a missing or broken file also counts as
  // loaded and isn't tried again on each access.
  s.loaded = true;
}

// "navigation": {"agentRadius": 0.5, ...}; a value out of range keeps its default.
void ApplyNavigation(NavSettings& n, const nlohmann::json& j, const std::string& source) {
  struct Entry {
    const char* key;
    float* value;
    float least, below;  // the range the mesh builder can work with
  };
  constexpr float kAny = 1e9f;
  const Entry entries[] = {{"agentRadius", &n.agentRadius, 0.0f, kAny}, {"agentHeight", &n.agentHeight, 0.01f, kAny},
                           {"stepHeight", &n.stepHeight, 0.0f, kAny},   {"maxSlope", &n.maxSlope, 0.0f, 90.0f},
                           {"cellSize", &n.cellSize, 0.01f, kAny},      {"cellHeight", &n.cellHeight, 0.01f, kAny}};
  for (const Entry& e : entries) {
    auto it = j.find(e.key);
    if (it == j.end()) continue;
    // The lower bound is allowed and the upper one is not: a maxSlope of 0 is taken, while 90 is
    // logged and the default of 45 stays.
    if (!it->is_number() || it->get<float>() < e.least || it->get<float>() >= e.below) {
      Log::Error("{}: navigation.{} is out of range: {}", source, e.key, it->dump());
      continue;
    }
    *e.value = it->get<float>();
  }
}

void Apply(Settings& s, const nlohmann::json& j, const std::string& source) {
  Defaults(s);
  if (!j.is_object()) {
    Log::Error("{}: project settings must be a JSON object", source);
    return;
  }
  if (auto it = j.find("scenes"); it != j.end() && it->is_array())
    for (auto& n : *it)
      if (n.is_string()) s.scenes.push_back(n.get<std::string>());
  // Project tags are added after the built-in ones, and a repeated tag is dropped.
  if (auto it = j.find("tags"); it != j.end() && it->is_array())
    for (auto& n : *it)
      if (n.is_string() && std::find(s.tags.begin(), s.tags.end(), n.get<std::string>()) == s.tags.end())
        s.tags.push_back(n.get<std::string>());
  // Layers must be read before ignoreCollisions, which looks its names up in this table. Slots the
  // project doesn't mention keep their default names.
  if (auto it = j.find("layers"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      int idx = std::atoi(k.c_str());
      if (idx < 0 || idx > 31 || !v.is_string()) {
        Log::Error("{}: layers.{}: a layer is an index 0..31 with a name", source, k);
        continue;
      }
      s.layers[static_cast<size_t>(idx)] = v.get<std::string>();
    }
  // "ignoreCollisions": [["Player", "Water"], ...]
  if (auto it = j.find("ignoreCollisions"); it != j.end() && it->is_array())
    for (auto& pair : *it) {
      if (!pair.is_array() || pair.size() != 2) continue;
      // A layer may be given by index or by name; -1 stands for one that can't be found and is
      // reported below.
      auto layerOf = [&](const nlohmann::json& v) -> int {
        if (v.is_number_integer()) return v.get<int>();
        if (v.is_string())
          for (int i = 0; i < 32; ++i)
            if (s.layers[static_cast<size_t>(i)] == v.get<std::string>()) return i;
        return -1;
      };
      int a = layerOf(pair[0]), b = layerOf(pair[1]);
      if (a < 0 || b < 0 || a > 31 || b > 31) {
        Log::Error("{}: ignoreCollisions names an unknown layer: {}", source, pair.dump());
        continue;
      }
      // With the default names, ["Water", "UI"] gives 4 and 5: row 4 loses bit 5 and row 5 loses
      // bit 4.
      s.collide[static_cast<size_t>(a)] &= ~(1u << b);
      s.collide[static_cast<size_t>(b)] &= ~(1u << a);
    }
  if (auto it = j.find("executionOrder"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items())
      if (v.is_number_integer()) s.order[k] = v.get<int>();
  if (auto it = j.find("physicsFps"); it != j.end() && it->is_number_integer()) s.physicsFps = it->get<int>();
  if (auto it = j.find("navigation"); it != j.end() && it->is_object()) ApplyNavigation(s.navigation, *it, source);
  static const std::set<std::string> known = {"scenes", "tags", "layers", "ignoreCollisions", "executionOrder",
                                              "physicsFps", "navigation"};
  for (auto& [key, value] : j.items())
    if (!known.count(key)) Log::Error("{}: unknown key '{}'", source, key);
}

Settings& Loaded() {
  Settings& s = Stored();
  if (!s.loaded) ProjectSettings::Reload();
  return s;
}
}  // namespace

void ProjectSettings::Reload() {
  auto text = Content::Read("project.json");
  if (!text) {
    // A missing file is not logged here; the content check is what reports it.
    Defaults(Stored());
    return;
  }
  LoadFromText(*text);
}

void ProjectSettings::LoadFromText(const std::string& text) {
  try {
    // Parsing finishes before Apply touches the stored settings. A JSON exception from either step
    // ends in plain defaults, so half-applied settings are never kept.
    Apply(Stored(), nlohmann::json::parse(text), "project.json");
  } catch (const nlohmann::json::exception& e) {
    Log::Error("project.json could not be read: {}", e.what());
    Defaults(Stored());
  }
}

// The reference points into the shared storage: a reload changes the list under whoever still
// holds it, so don't reload while looping over it.
const std::vector<std::string>& ProjectSettings::scenes() { return Loaded().scenes; }

int ProjectSettings::BuildIndexOf(const std::string& scene) {
  auto& list = Loaded().scenes;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == scene) return static_cast<int>(i);
  return -1;
}

const std::vector<std::string>& ProjectSettings::tags() { return Loaded().tags; }

const std::string& ProjectSettings::LayerName(int layer) {
  // The result is a reference, so the answer for an index out of range needs a string that
  // outlives the call.
  static const std::string none;
  if (layer < 0 || layer > 31) return none;
  return Loaded().layers[static_cast<size_t>(layer)];
}

int ProjectSettings::LayerOf(const std::string& name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  auto& layers = Loaded().layers;
  for (int i = 0; i < 32; ++i)
    if (layers[static_cast<size_t>(i)] == name) return i;
  return -1;
}

bool ProjectSettings::LayersCollide(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (Loaded().collide[static_cast<size_t>(a)] >> b) & 1u;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // Both rows change together to keep the matrix symmetric. The change lasts until the settings
  // are next reloaded.
  auto& c = Loaded().collide;
  if (collide) {
    c[static_cast<size_t>(a)] |= 1u << b;
    c[static_cast<size_t>(b)] |= 1u << a;
  } else {
    c[static_cast<size_t>(a)] &= ~(1u << b);
    c[static_cast<size_t>(b)] &= ~(1u << a);
  }
}

const std::map<std::string, int>& ProjectSettings::executionOrder() { return Loaded().order; }
int ProjectSettings::physicsFps() { return Loaded().physicsFps; }
const NavSettings& ProjectSettings::navigation() { return Loaded().navigation; }

int LayerMask::GetMask(const std::vector<std::string>& names) {
  int mask = 0;
  for (auto& n : names) {
    int l = NameToLayer(n);
    // Unknown names add nothing. With the default layers, "Water" and "UI" give 16 | 32 = 48.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

}  // namespace engine
