#pragma once
// Project settings from content/project.json: the scene list, tags, 32 named layers, the layer
// collision matrix, per-class execution order and the navigation agent's shape. Read on first
// use; tests may change them and the statics reset reads them again.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/NavSettings.h"

namespace engine {

class ProjectSettings {
 public:
  static const std::vector<std::string>& scenes();
  static int BuildIndexOf(const std::string& scene);
  static const std::vector<std::string>& tags();
  static const std::string& LayerName(int layer);
  static int LayerOf(const std::string& name);  // -1 when unknown
  static bool LayersCollide(int a, int b);
  static void SetLayersCollide(int a, int b, bool collide);
  static const std::map<std::string, int>& executionOrder();
  static int physicsFps();
  static const NavSettings& navigation();
  static void Reload();

  // For tests: settings from text instead of the file.
  static void LoadFromText(const std::string& text);
};

// Layer masks by name.
class LayerMask {
 public:
  static int NameToLayer(const std::string& name) { return ProjectSettings::LayerOf(name); }
  static std::string LayerToName(int layer) { return ProjectSettings::LayerName(layer); }
  static int GetMask(const std::vector<std::string>& names);
  static constexpr int Everything = ~0;
};

}  // namespace engine
