// twofold: plays the game headless on the simulated clock, following a play script.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/UiInputDriver.h"
#include "engine/device/PlaySession.h"
#include "game/MainMenu/ScriptLevelStart.h"
#include "game/Registration.h"

namespace {
// An empty variable counts as unset, so XDG_DATA_HOME="" falls through to HOME: with HOME=/home/u
// the result is /home/u/.local/share/twofold.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "twofold";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "twofold";
  // Relative, so it depends on the working directory.
  return "twofold-data";
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"twofold: plays the game headless on a simulated clock, following a play script"};
  // The options below bind to these fields by reference; a field whose option is absent keeps its
  // default.
  engine::PlaySession::Options o;
  cli.add_option("--script", o.script,
                 "Play script: a path, or a name under content/scripts (default: content/scripts/default.json)");
  cli.add_option("--device", o.device,
                 "Device profile: a path, or a name under content/devices (default: the script's, else default)");
  cli.add_option("--data-dir", o.dataDir, "Folder of the prefs store (default: the user's data folder)");
  // Both ends are allowed; 0 is rejected while parsing, as it would give no frame length.
  cli.add_option("--fps", o.fps, "Frames per simulated second")->check(CLI::Range(1, 1000));
  cli.add_option("--seconds", o.seconds,
                 "Stop after this much simulated time (0: when the script ends); a script cut short fails")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--quiet", o.quiet, "Print only warnings and errors of the log, and the summary");
  bool check = false;
  cli.add_flag("--check", check,
               "Check every scene, template, asset, controller, camera state, device profile, word table and "
               "play script under content/ without playing; exits 1 when any has a fault");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit() prints the help or the error. Help returns 0; every parse error becomes 2, apart from
    // the 1 that --check gives for faulty content.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  // Must follow parsing, so that a folder given with --data-dir wins.
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir().string();
  // Only presence counts: even TWOFOLD_QUIET=0 turns this off.
  o.console = std::getenv("TWOFOLD_QUIET") == nullptr;
  o.savedLevelKey = "data";
  o.savedLevelField = "totalUnlockLevel";
  o.registerTypes = [] { game::RegisterAllTypes(); };
  o.startScene = game::ScriptLevelStart::SceneFor;
  o.enterLevel = game::ScriptLevelStart::Enter;
  engine::UiInputDriver input;
  // With --check nothing is played, even if --script is given too.
  if (check) return engine::PlaySession::Check(o, input, std::cout);
  return engine::PlaySession::Run(o, input, std::cout, std::cerr);
}
