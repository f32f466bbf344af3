/*
 * Plays a script against an Engine at a fixed time step and turns the outcome into an exit code,
 * or checks the content folder without playing. Run resolves and checks its input first, then
 * opens the store and alternates the runner's Update with the engine's Step until the script fails
 * or ends, the time limit is reached or the game quits. A relaunch replaces both the Engine and
 * the store in the middle of that loop, while the one PlayRunner carries on; the running totals
 * therefore hold the time and frames of the launches already ended. Statics are reset between one
 * use of the engine and the next.
 */
#include "engine/device/PlaySession.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/PlayRunner.h"
#include "engine/device/PlayScript.h"
#include "engine/device/PlayScriptCheck.h"
#include "engine/device/Prefs.h"
#include "engine/device/PrefsFrameFlush.h"
#include "engine/device/PrefsStore.h"
#include "engine/device/ScriptInputDriver.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// What the steps name must exist before anything runs; the scenes are built (never run) in an
// engine of their own, with the log muted: their faults show when the game loads them.
void CheckSteps(const PlayScript& script, const DeviceProfile& profile, const ScriptInputDriver& input) {
  // Declared outside the block so the texts outlive the probe engine, which is destroyed at the
  // closing brace, before the statics are reset.
  std::vector<std::string> faults;
  {
    // Stays off after this function; Run sets the console by its options once the input has
    // passed.
    Log::SetConsole(false);
    Engine probe;
    faults = PlayScriptCheck::Faults(script, profile, input);
  }
  Statics::ResetAll();  // whatever building the scenes touched
  if (faults.empty()) return;
  // One exception carries the whole list, a line for each fault, so several wrong names show up in
  // a single run.
  std::string all = faults.front();
  for (size_t i = 1; i < faults.size(); ++i) all += "\n" + faults[i];
  throw InputError(all);
}

// A play script of content/scripts/ (as a path under content/), with what it names.
void CheckScript(const std::string& file, const ScriptInputDriver& input) {
  try {
    auto text = Content::Read(file);
    if (!text) throw InputError(file + ": unreadable");
    PlayScript script = PlayScript::Parse(*text, file);
    // A script that names no device has its device steps tried on a default-constructed profile.
    DeviceProfile profile;
    if (!script.device.empty()) {
      std::string device = "devices/" + script.device + ".json";
      if (!Content::Exists(device)) throw InputError(file + ": device: no device profile " + device);
      profile = DeviceProfile::Parse(*Content::Read(device), device);
    }
    // Faults are logged here, not thrown as in CheckSteps, so one bad script does not end the
    // check of the files after it.
    for (const std::string& fault : PlayScriptCheck::Faults(script, profile, input)) Log::Error("{}", fault);
  } catch (const InputError& e) {
    Log::Error("{}", e.what());
  }
}

// Gives "none" for an empty or missing key, and with a field also for text that is not a JSON
// object or lacks that field. A field comes back as JSON text: {"level": 7} with field "level"
// gives 7, while a string value keeps its quotes.
std::string SavedLevel(PrefsStore& store, const std::string& key, const std::string& field) {
  if (key.empty() || !store.HasKey(key)) return "none";
  std::string text = store.GetString(key);
  if (field.empty()) return text.empty() ? "none" : text;
  Json rec = Json::parse(text, nullptr, false);
  if (rec.is_discarded() || !rec.is_object() || !rec.contains(field)) return "none";
  return rec[field].dump();
}

void PrintSummary(std::ostream& out, const PlayRunner& runner, const std::string& scriptPath,
                  const DeviceProfile& profile, const std::string& savedLevel, double simulated, long long frames,
                  double wall, int code) {
  out << "\n--- summary ---\n";
  if (runner.state() == PlayRunner::State::Failed) out << "Result: FAILED (exit " << code << "): " << runner.failure() << "\n";
  else out << "Result: passed (exit " << code << ")\n";
  out << "Script: " << scriptPath << " (" << runner.stepsDone() << " of " << runner.script().steps.size()
      << " steps done)\n";
  out << "Device: " << profile.name << "\n";
  std::string scenes;
  for (auto& s : runner.scenesVisited()) scenes += (scenes.empty() ? "" : ", ") + s;
  out << "Scenes visited: " << (scenes.empty() ? "none" : scenes) << "\n";
  // The map sorts by name, so the line does not depend on the order of sending: events b, a, b
  // print as "3 (a x1, b x2)".
  std::map<std::string, int> counts;
  for (auto& e : Analytics::events()) ++counts[e.name];
  std::string events;
  for (auto& [name, n] : counts) events += (events.empty() ? "" : ", ") + name + " x" + std::to_string(n);
  out << "Analytics events: " << Analytics::events().size() << (events.empty() ? "" : " (" + events + ")") << "\n";
  out << "Saved level: " << savedLevel << "\n";
  out << fmt::format("Simulated {:.3f} s ({} frames) in {:.3f} s of wall time\n", simulated, frames, wall);
}

// The scene a start header begins in; empty for the project's first scene.
std::string StartScene(const PlayScript& script, const PlaySession::Options& o) {
  if (!script.start || !script.start->season) return {};
  // Both hooks are required here, although enterLevel is called only later by WriteStartStore,
  // when the store's folder has already been emptied.
  if (!o.startScene || !o.enterLevel)
    throw InputError(script.file + ": start: this runner cannot enter a level (no game hook)");
  std::string scene;
  try {
    scene = o.startScene(*script.start->season, *script.start->level);
  } catch (const InputError& e) {
    // The hook is given only the two numbers, so the script's file name is put in front of its
    // message here.
    throw InputError(script.file + ": " + e.what());
  }
  if (!Content::Exists("scenes/" + scene + ".json"))
    throw InputError(script.file + ": start: there is no scene " + scene + " (content/scenes/" + scene + ".json)");
  return scene;
}

// Writes key: value pairs of a script into the store; with `merge`, an object given for a key
// that holds a JSON record changes only the fields it names.
void WritePrefs(const Json& prefs, bool merge) {
  for (auto& [key, value] : prefs.items()) {
    if (merge && value.is_object() && Prefs::HasKey(key)) {
      // Parsed without exceptions: stored text that is not a JSON object fails the test below, and
      // the given value then replaces it whole.
      Json stored = Json::parse(Prefs::GetString(key), nullptr, false);
      if (stored.is_object()) {
        // Stored {"gold": 5, "level": 2} patched with {"level": 3} becomes {"gold": 5, "level":
        // 3}; a null in the patch removes the field.
        stored.merge_patch(value);
        Prefs::SetString(key, stored.dump());
        continue;
      }
    }
    // The integer test must come before the general number test, which integers pass too: 3 is
    // stored as an int, 3.5 as a float. True and false become 1 and 0; objects, arrays and null
    // are stored as their JSON text.
    if (value.is_string()) Prefs::SetString(key, value.get<std::string>());
    else if (value.is_boolean()) Prefs::SetInt(key, value.get<bool>() ? 1 : 0);
    else if (value.is_number_integer()) Prefs::SetInt(key, value.get<int>());
    else if (value.is_number()) Prefs::SetFloat(key, value.get<float>());
    else Prefs::SetString(key, value.dump());
  }
}

// The store a start header begins with.
void WriteStartStore(const PlayScript& script, const PlaySession::Options& o) {
  const PlayScript::Start& start = *script.start;
  Prefs::DeleteAll();
  WritePrefs(start.prefs, false);
  // Called after the header's prefs are written, so the hook finds them in the store, and its own
  // record wins where both set the same key. StartScene has already made sure that the hook
  // exists.
  if (start.season) o.enterLevel(*start.season, *start.level);
  Prefs::Save();
  Log::Info("[Run] Start: a store of {} key(s){}", start.prefs.size(),
            start.season ? fmt::format(", season {} level {}", *start.season, *start.level) : std::string());
}

// Ends the game as on quit and starts it again on the same phone and the store as it was left
// (read back from the disk), after writing `patch` into it. The caller loads the first scene.
std::unique_ptr<Engine> Relaunch(std::unique_ptr<Engine> old, std::unique_ptr<PrefsStore>& prefs, const fs::path& dir,
                                 const Json& patch, double& simulated, long long& frames) {
  Log::Info("[Run] Relaunch: the game ends as on quit and starts again");
  // Quit comes first, while the old engine and its store are still in place for the quit
  // callbacks.
  old->Quit(0);
  // A copy, because its timeline is rewritten below and it is handed to the new run after the
  // reset.
  DeviceProfile phone = Device::profile();
  const double ran = old->time().unscaledTime;
  // What the timeline has yet to change keeps its place on the clock of the new run.
  std::vector<DeviceProfile::TimedChange> later;
  // If the old run lasted 30 s, a change set for 50 s is moved to 20 s; one set for 30 s or
  // earlier is dropped, as its time has passed.
  for (auto& c : phone.timeline)
    if (c.at > ran) later.push_back({c.at - ran, c.change});
  phone.timeline = later;
  // The old engine's clock and frame count have to be read before it is destroyed two lines on.
  simulated += ran;
  frames += old->time().frameCount;
  old.reset();
  Statics::ResetAll();
  // The new store is opened before the old object is released, so it sees only what had reached
  // the disk by then.
  prefs.reset(new PrefsStore(PrefsStore::InFile(dir / "prefs.json")));
  auto fresh = std::make_unique<Engine>();
  // Takes a plain pointer, so it must be given the new store; the one passed at the previous
  // launch is gone.
  PrefsFrameFlush::Install(prefs.get());
  Device::Use(phone);
  Application::SetPersistentDataPath(dir.string());
  // Written and saved before the caller loads the first scene, so the game starts on the changed
  // store.
  if (!patch.empty()) {
    WritePrefs(patch, true);
    Prefs::Save();
  }
  return fresh;
}

}  // namespace

std::string PlaySession::Resolve(const std::string& nameOrPath, const std::string& folder) {
  std::error_code ec;
  // The path as given wins over a content file of the same name. The error_code overload makes a
  // file system error count as "not a file" instead of throwing.
  if (fs::is_regular_file(nameOrPath, ec)) return nameOrPath;
  // "tour" in "scripts" tries scripts/tour, then scripts/tour.json under the content root.
  for (const std::string& candidate : {folder + "/" + nameOrPath, folder + "/" + nameOrPath + ".json"}) {
    fs::path p = Content::PathOf(candidate);
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

int PlaySession::Check(const Options& o, ScriptInputDriver& input, std::ostream& out) {
  if (o.registerTypes) o.registerTypes();
  Statics::ResetAll();
  Log::SetCapture(false);
  Log::SetConsole(false);
  ContentCheck::Report report = ContentCheck::Run({
      {"devices",
       [](const std::string& file) {
         try {
           // An unreadable file reaches the parser as empty text.
           DeviceProfile::Parse(Content::Read(file).value_or(""), file);
         } catch (const InputError& e) {
           Log::Error("{}", e.what());
         }
       }},
      {"scripts", [&input](const std::string& file) { CheckScript(file, input); }},
  });
  // A fault met through several files (a template's, a scene's) is listed once.
  std::vector<std::string> lines;
  // Keeps the first of equal lines and their order; the total printed below and the return value
  // count the distinct lines, not the raw errors.
  for (const std::string& e : report.errors)
    if (std::find(lines.begin(), lines.end(), e) == lines.end()) lines.push_back(e);
  for (const std::string& l : lines) out << l << "\n";
  out << "Content check of " << Content::Root().string() << ": " << report.files << " files, " << lines.size()
      << (lines.size() == 1 ? " error\n" : " errors\n");
  Statics::ResetAll();
  return lines.empty() ? 0 : 1;
}

int PlaySession::Run(const Options& o, ScriptInputDriver& input, std::ostream& out, std::ostream& err) {
  if (o.registerTypes) o.registerTypes();
  Statics::ResetAll();
  Log::SetCapture(false);

  // Everything is read and checked before the data folder is touched.
  std::string scriptPath, profilePath, startScene;
  PlayScript script;
  DeviceProfile profile;
  try {
    std::string scriptArg = o.script.empty() ? "default" : o.script;
    scriptPath = Resolve(scriptArg, "scripts");
    if (scriptPath.empty()) throw InputError(scriptArg + ": no such play script (nor under content/scripts)");
    script = PlayScript::LoadFile(scriptPath);
    // The command line goes before the script's own device, and "default" is used when neither
    // names one.
    std::string deviceArg = !o.device.empty() ? o.device : !script.device.empty() ? script.device : "default";
    profilePath = Resolve(deviceArg, "devices");
    if (profilePath.empty()) throw InputError(deviceArg + ": no such device profile (nor under content/devices)");
    profile = DeviceProfile::LoadFile(profilePath);
    CheckSteps(script, profile, input);
    startScene = StartScene(script, o);
    // The calls to scenes().front() further down, at the start and after a relaunch, rely on this
    // list not being empty.
    if (ProjectSettings::scenes().empty()) throw InputError("content/project.json: the project lists no scenes");
    // The time step is 1 / fps, so zero or a negative rate has to be stopped here.
    if (o.fps < 1) throw InputError("--fps: must be at least 1");
    if (o.dataDir.empty()) throw InputError("--data-dir: no data folder");
  } catch (const InputError& e) {
    err << "twofold: bad input: " << e.what() << "\n";
    return 2;
  }

  Log::SetConsole(o.console && !o.quiet);
  int quietSink = -1;
  // Quiet mode turns the console off above and prints through this sink instead, which lets
  // through only lines that are not Info.
  if (o.console && o.quiet)
    quietSink = Log::AddSink([](const LogLine& l) {
      if (l.level != LogLevel::Info) std::fputs((Log::Format(l) + "\n").c_str(), stdout);
    });
  // Removes the sink on each way out of Run, including the early return when the first scene does
  // not load; -1 means none was added.
  struct SinkGuard {
    int id;
    ~SinkGuard() {
      if (id >= 0) Log::RemoveSink(id);
    }
  } guard{quietSink};

  // A script with a start header plays on a store of its own, so the player's store is left alone.
  fs::path dir(o.dataDir);
  if (script.start) {
    // Script tour.json plays in <data folder>/scripts/tour. Only the stem counts, so two scripts
    // with the same file name in different folders share this store, and each run empties it.
    dir = dir / "scripts" / fs::path(scriptPath).stem();
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
  }
  // Declared before the engine so that it is destroyed after it; PrefsFrameFlush holds only a
  // plain pointer to it.
  std::unique_ptr<PrefsStore> prefs(new PrefsStore(PrefsStore::InFile(dir / "prefs.json")));
  int code = 0;
  std::string savedLevel;
  double simulated = 0, wall = 0;
  long long frames = 0;
  PlayRunner runner(script, input);
  {
    auto engine = std::make_unique<Engine>();
    PrefsFrameFlush::Install(prefs.get());
    Device::Use(profile);
    Application::SetPersistentDataPath(dir.string());
    runner.Begin();
    Log::Info("[Run] Script {}, device {}, data folder {}", scriptPath, profilePath, dir.string());

    // Needs the engine up and the store installed, and must come before the first scene loads, so
    // that the scene finds the prepared records.
    if (script.start) WriteStartStore(script, o);
    const std::string first = startScene.empty() ? ProjectSettings::scenes().front() : startScene;
    if (!SceneManager::LoadSceneNow(first)) {
      err << "twofold: bad input: the first scene " << first << " could not be loaded\n";
      return 2;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const double dt = 1.0 / o.fps;
    bool finishedBeforeQuit = false;
    for (;;) {
      // The runner acts before the frame is stepped, so its input for a frame is in place when
      // that frame runs. Failure is tested first, ahead of a relaunch, the time limit and the
      // normal end.
      runner.Update();
      if (runner.state() == PlayRunner::State::Failed) break;
      if (runner.relaunchRequested()) {
        engine = Relaunch(std::move(engine), prefs, dir, runner.relaunchPrefs(), simulated, frames);
        runner.Relaunched();
        SceneManager::LoadSceneNow(ProjectSettings::scenes().front());
        // Back to Update at once: the new launch gets its script step before its first frame and
        // before the time limit is looked at.
        continue;
      }
      // The engine's clock starts anew at each launch, so the time of earlier launches is added;
      // the limit holds for the whole run.
      const double now = simulated + engine->time().unscaledTime;
      // Adding 1/60 sixty times may fall a hair short of 1 in floating point; the small margin
      // keeps that from costing one frame more.
      if (o.seconds > 0 && now + 1e-9 >= o.seconds) {
        runner.TimeLimit(o.seconds);
        break;
      }
      // With a time limit the game plays on after the script has ended, until the limit or a quit;
      // without one the run stops here.
      if (runner.state() == PlayRunner::State::Finished && o.seconds <= 0) break;
      // Taken before the step, so it tells whether the script had already ended when the game quit
      // during that frame.
      finishedBeforeQuit = runner.state() == PlayRunner::State::Finished;
      engine->Step(dt);
      if (engine->quitRequested()) {
        runner.ApplicationQuit(engine->quitCode());
        break;
      }
    }
    // A failure gives the runner's code, and a quit after the script's end gives the application's
    // code. Otherwise the code stays 0, also for a quit during the script that the runner did not
    // count as a failure.
    if (runner.state() == PlayRunner::State::Failed) code = runner.exitCode();
    else if (engine->quitRequested() && finishedBeforeQuit) code = engine->quitCode();
    // A game that has asked to quit is not quit a second time.
    if (!engine->quitRequested()) engine->Quit(code);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Adds the last launch to what Relaunch has summed: 10 s before a relaunch and 5 s after it
    // give 15 s.
    simulated += engine->time().unscaledTime;
    frames += engine->time().frameCount;
    // Read after the quit, so records written by quit callbacks are included, and from the store
    // of the last launch.
    savedLevel = SavedLevel(*prefs, o.savedLevelKey, o.savedLevelField);
    PrintSummary(out, runner, scriptPath, Device::profile(), savedLevel, simulated, frames, wall, code);
  }
  return code;
}

}  // namespace engine
