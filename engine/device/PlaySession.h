#pragma once
// One run of the game from the command line: reads and checks the play script and the device
// profile, opens the prefs store in the data folder, starts at the first scene of the project,
// runs frames on the simulated clock while the script plays, and prints a summary.
//
// A script with a start header plays on a store of its own, in the folder scripts/<script name>
// under the data folder, emptied first (the player's own store is left alone); the header's
// "prefs" are written into it, and for a "season" and "level" the game's
// enterLevel writes the saved record that unlocks that level and chooses it; the run then begins
// in the scene startScene names instead of the project's first scene.
//
// A relaunch step ends the game as on quit (quit callbacks, the store written) and starts a new
// Engine on the same phone and the store as left, at the project's first scene; the summary counts
// the simulated time and frames of every launch.
//
// Bad input (a missing or malformed script or profile, an unknown step, a scene or key that does
// not exist, a profile change that does not apply) ends the run before anything is written to
// the data folder, with exit code 2. A failed expectation or a time-out gives 1; otherwise the
// code is 0, or the application's own quit code when it quit after the script ended.
#include <functional>
#include <iosfwd>
#include <string>

namespace engine {

class ScriptInputDriver;

class PlaySession {
 public:
  struct Options {
    std::string script;    // path, or a name under content/scripts; empty: the default script
    std::string device;    // path, or a name under content/devices; empty: the script's, else default
    std::string dataDir;   // where the prefs store lives
    int fps = 60;
    double seconds = 0;    // > 0: stop at this much simulated time
    bool quiet = false;    // only warnings and errors of the log
    bool console = true;   // print the log (with simulated time stamps)
    // The saved record and field the summary reports as the saved level.
    std::string savedLevelKey;
    std::string savedLevelField;
    std::function<void()> registerTypes;
    // The scene a start header's season and level begin in; throws InputError when they name no
    // level. Called while the input is checked, before anything is written.
    std::function<std::string(int season, int level)> startScene;
    // Writes the saved record that unlocks that level and chooses it, as the level panel does;
    // called with the prefs store open, before the scene loads.
    std::function<void(int season, int level)> enterLevel;
  };

  // The log goes to the console (unless quiet); the summary to `out`, errors of bad input to `err`.
  static int Run(const Options& options, ScriptInputDriver& input, std::ostream& out, std::ostream& err);
  // The content check: every file under content/ read as the game reads it (scenes built, never
  // run), every fault printed to `out` with its file and place, then a summary line. 0 when there
  // is none, else 1.
  static int Check(const Options& options, ScriptInputDriver& input, std::ostream& out);
  // A content file given by path or by name: as given when it exists, else
  // content/<folder>/<name>[.json]. Empty when neither exists.
  static std::string Resolve(const std::string& nameOrPath, const std::string& folder);
};

}  // namespace engine
