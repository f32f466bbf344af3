#pragma once
// The content check: every file under content/ read the way the game reads it, each in an engine
// of its own, with every fault logged as an error naming the file and the place. Scenes are built
// without being run (no Awake, no Start), templates and data assets are loaded, and the project
// settings are read. The libraries add the folders and files they read (animators, cameras, clips,
// localization) from their registration functions; the runner adds device profiles and scripts.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

class ContentCheck {
 public:
  // Checks one file, given by its path under content/.
  using FileCheck = std::function<void(const std::string& relative)>;
  struct Source {
    std::string path;  // a folder (every *.json below it) or a file under content/
    FileCheck check;
  };

  // Registering a path again replaces its check.
  static void AddFolder(const std::string& folder, FileCheck check);
  static void AddFile(const std::string& file, FileCheck check);

  struct Report {
    int files = 0;
    std::vector<std::string> errors;
  };
  // Runs with no Engine current (each file gets its own); `more` are checked after the rest.
  static Report Run(const std::vector<Source>& more = {});

  // The *.json files under content/<folder>/, sub-folders included, sorted, as paths under content/.
  static std::vector<std::string> FilesIn(const std::string& folder);
  // Builds scenes/<name>.json into a scene of the current Engine that never runs; none (logged)
  // when the file is missing or unusable.
  static Scene* BuildScene(const std::string& name);
};

}  // namespace engine
