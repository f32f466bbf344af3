#pragma once
// The engine log: three levels, fmt formatting with positional placeholders ({0}), and sinks.
// The console sink prefixes each line with the simulated time; tests capture lines and search
// them by exact text.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
  double time;  // unscaled simulated seconds at which it was written
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Write(LogLevel level, std::string text);

  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
  }
  static void Info(std::string_view s) { Write(LogLevel::Info, std::string(s)); }
  static void Warning(std::string_view s) { Write(LogLevel::Warning, std::string(s)); }
  static void Error(std::string_view s) { Write(LogLevel::Error, std::string(s)); }

  // Sinks: returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // The console sink (stdout, "[   12.345] W text"), on unless TWOFOLD_QUIET is set.
  static void SetConsole(bool on);

  // Captured lines, kept since the last ClearCapture (tests and play scripts read them).
  static void SetCapture(bool on);
  static const std::vector<LogLine>& Captured();
  static void ClearCapture();
  static bool Contains(std::string_view exactText);
  static bool ContainsPart(std::string_view fragment);
  static int Count(std::string_view exactText);
  static int CountLevel(LogLevel level);

  // Clock used for time stamps; set by the frame loop.
  static void SetClock(std::function<double()> clock);
  static std::string Format(const LogLine& line);
};

}  // namespace engine
