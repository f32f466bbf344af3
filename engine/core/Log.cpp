/*
 * Log::Write stamps each line with the clock, then prints it, hands it to the sinks and stores it,
 * each of the first and last under its own switch. The query methods search only stored lines, so
 * text written while capture is off is not found.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {
struct LogState {
  // Keyed by increasing id, so sinks run in the order they were added.
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  // Read once, when the state is first built; setting the variable to any value, even an empty
  // one, turns printing off.
  bool console = std::getenv("TWOFOLD_QUIET") == nullptr;
  bool capture = true;
  std::vector<LogLine> captured;
  std::function<double()> clock;
};
LogState& LogCore() {
  static LogState s;
  return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string text) {
  auto& s = LogCore();
  LogLine line{level, std::move(text), s.clock ? s.clock() : 0.0};
  if (s.console) {
    std::string out = Format(line);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fputc('\n', stdout);
  }
  for (auto& [id, sink] : s.sinks) sink(line);
  // Moved last, because the console and sinks still read the line above.
  if (s.capture) s.captured.push_back(std::move(line));
}

int Log::AddSink(Sink sink) {
  int id = LogCore().nextId++;
  LogCore().sinks[id] = std::move(sink);
  return id;
}
void Log::RemoveSink(int id) { LogCore().sinks.erase(id); }
void Log::SetConsole(bool on) { LogCore().console = on; }
void Log::SetCapture(bool on) { LogCore().capture = on; }
const std::vector<LogLine>& Log::Captured() { return LogCore().captured; }
void Log::ClearCapture() { LogCore().captured.clear(); }

bool Log::Contains(std::string_view exactText) { return Count(exactText) > 0; }
bool Log::ContainsPart(std::string_view fragment) {
  for (auto& l : LogCore().captured)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}
int Log::Count(std::string_view exactText) {
  int n = 0;
  for (auto& l : LogCore().captured) n += l.text == exactText;
  return n;
}
int Log::CountLevel(LogLevel level) {
  int n = 0;
  for (auto& l : LogCore().captured) n += l.level == level;
  return n;
}
void Log::SetClock(std::function<double()> clock) { LogCore().clock = std::move(clock); }

std::string Log::Format(const LogLine& line) {
  // Indexed by the numeric LogLevel, so the order must match that enum.
  static const char* tags[] = {"I", "W", "E"};
  // Time 1.5 at level value 1 gives "[     1.500] W " and then the text.
  return fmt::format("[{:10.3f}] {} {}", line.time, tags[static_cast<int>(line.level)], line.text);
}

}  // namespace engine
