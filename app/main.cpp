// twofold: plays the game headless from the first scene of the project's scene list.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PrefsFrameFlush.h"
#include "engine/device/PrefsStore.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/Registration.h"

namespace {
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "twofold";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "twofold";
  return "twofold-data";
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"twofold: plays the game headless on a simulated clock"};
  std::string dataDir;
  double seconds = 0;
  int fps = 60;
  bool quiet = false;
  cli.add_option("--data-dir", dataDir, "Folder of the prefs store (default: the user's data folder)");
  cli.add_option("--seconds", seconds, "Stop after this much simulated time (0: run until the game quits)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--fps", fps, "Frames per simulated second")->check(CLI::Range(1, 1000));
  cli.add_flag("--quiet", quiet, "Print only warnings and errors");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }

  game::RegisterAllTypes();
  engine::Statics::ResetAll();
  engine::Log::SetCapture(false);
  if (quiet) {
    engine::Log::SetConsole(false);
    engine::Log::AddSink([](const engine::LogLine& l) {
      if (l.level != engine::LogLevel::Info) std::puts(engine::Log::Format(l).c_str());
    });
  }

  std::filesystem::path dir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  std::unique_ptr<engine::PrefsStore> prefs(new engine::PrefsStore(engine::PrefsStore::InFile(dir / "prefs.json")));
  engine::Engine engine;
  engine::PrefsFrameFlush::Install(prefs.get());

  const auto& scenes = engine::ProjectSettings::scenes();
  if (scenes.empty()) {
    engine::Log::Error("The project lists no scenes (content/project.json)");
    return 2;
  }
  if (!engine::SceneManager::LoadSceneNow(scenes.front())) return 2;

  auto wallStart = std::chrono::steady_clock::now();
  const double dt = 1.0 / fps;
  while (!engine.quitRequested()) {
    if (seconds > 0 && engine.time().unscaledTime + 1e-9 >= seconds) break;
    engine.Step(dt);
  }
  if (!engine.quitRequested()) engine.Quit(0);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  engine::Log::Info("Simulated {:.3f} s in {:.3f} s of wall time", engine.time().unscaledTime, wall);
  return engine.quitCode();
}
