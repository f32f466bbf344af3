/*
 * Runs a check over each content file and gathers the errors logged meanwhile into one report. Run
 * lists the built-in sources, then the registered ones, then the caller's, and expands folders
 * through FilesIn. Checks return nothing: a fault reaches the report only as a log line at error
 * level, caught by a sink that stays in place for the length of the run.
 */
#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneFile.h"

namespace engine {

namespace {
std::vector<ContentCheck::Source>& Registered() {
  static std::vector<ContentCheck::Source> sources;
  return sources;
}

void Add(const std::string& path, ContentCheck::FileCheck check) {
  // A path registered twice keeps its first place in the order, with the newer check.
  for (auto& s : Registered())
    if (s.path == path) {
      s.check = std::move(check);
      return;
    }
  Registered().push_back({path, std::move(check)});
}

// "templates/Levels/Level01.json" -> "Levels/Level01"
std::string NameIn(const std::string& folder, const std::string& relative) {
  // The path must begin with the folder and end in ".json": for "templates" the first 10
  // characters go, then the last 5.
  std::string name = relative.substr(folder.size() + 1);
  return name.substr(0, name.size() - 5);
}

void CheckProject(const std::string& file) {
  auto text = Content::Read(file);
  if (!text) {
    Log::Error("{}: the project settings are missing", file);
    return;
  }
  Json j;
  if (!SceneFile::Parse(*text, file, j)) return;
  // The settings are read afresh so that the scene list below comes from the current file and not
  // from an earlier read.
  ProjectSettings::Reload();
  if (!j.is_object()) return;  // reported by the settings
  if (ProjectSettings::scenes().empty()) Log::Error("{}: scenes: the project lists no scenes", file);
  for (size_t i = 0; i < ProjectSettings::scenes().size(); ++i) {
    NameUse use{ContentName::Scene, ProjectSettings::scenes()[i], "", nullptr, file, "scenes[" + std::to_string(i) + "]"};
    if (std::string fault = ContentNames::Fault(use); !fault.empty()) Log::Error("{}: {}: {}", file, use.where, fault);
  }
  // Reading the settings skips an order that isn't a whole number without a word, so it is
  // reported here.
  if (auto it = j.find("executionOrder"); it != j.end() && it->is_object())
    for (auto& [type, order] : it->items()) {
      if (!TypeRegistry::Find(type)) Log::Error("{}: executionOrder.{}: no such component type", file, type);
      if (!order.is_number_integer()) Log::Error("{}: executionOrder.{}: the order is a whole number", file, type);
    }
}
}  // namespace

void ContentCheck::AddFolder(const std::string& folder, FileCheck check) { Add(folder, std::move(check)); }
void ContentCheck::AddFile(const std::string& file, FileCheck check) { Add(file, std::move(check)); }

std::vector<std::string> ContentCheck::FilesIn(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path root = Content::Root();
  if (!fs::is_directory(root / folder, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json")
      out.push_back(it->path().lexically_relative(root).generic_string());
  // Directory order is unspecified; sorting gives each run the same order.
  std::sort(out.begin(), out.end());
  return out;
}

Scene* ContentCheck::BuildScene(const std::string& name) {
  std::string file = "scenes/" + name + ".json";
  auto text = Content::Read(file);
  if (!text) {
    Log::Error("Scene '{}' couldn't be loaded: {} is missing", name, file);
    return nullptr;
  }
  Json j;
  if (!SceneFile::Parse(*text, file, j)) return nullptr;
  if (!j.is_object() || !j.contains("objects")) {
    Log::Error("{}: a scene is an object with \"objects\"", file);
    return nullptr;
  }
  Scene* scene = Engine::Current().CreateScene(name, true);
  // An "objects" that is not a list is logged by Build, and the scene comes back without objects.
  SceneFile::Build(j["objects"], file, scene, nullptr);
  return scene;
}

ContentCheck::Report ContentCheck::Run(const std::vector<Source>& more) {
  Report report;
  int sink = Log::AddSink([&report](const LogLine& l) {
    if (l.level == LogLevel::Error) report.errors.push_back(l.text);
  });
  auto check = [&report](const std::string& relative, const FileCheck& fn) {
    ++report.files;
    // The engine is made outside the try block, so it still exists while a thrown error is being
    // logged.
    Engine engine;
    try {
      fn(relative);
    } catch (const std::exception& e) {
      Log::Error("{}: {}", relative, e.what());
    }
  };
  std::vector<Source> sources = {
      {"project.json", CheckProject},
      {"scenes", [](const std::string& f) { BuildScene(NameIn("scenes", f)); }},
      {"templates", [](const std::string& f) { Templates::Get(NameIn("templates", f)); }},
      {"assets", [](const std::string& f) { Assets::Load(NameIn("assets", f)); }},
  };
  sources.insert(sources.end(), Registered().begin(), Registered().end());
  sources.insert(sources.end(), more.begin(), more.end());
  for (const Source& s : sources) {
    // The extension alone decides: "project.json" is one file, "scenes" is a folder to expand.
    if (std::filesystem::path(s.path).has_extension()) check(s.path, s.check);
    else
      for (const std::string& f : FilesIn(s.path)) check(f, s.check);
  }
  // The sink writes into the local report, so it must be gone before this function returns.
  Log::RemoveSink(sink);
  return report;
}

}  // namespace engine
