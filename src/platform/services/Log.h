#pragma once
// Log: the engine's and the game's one place to report what happened. Every
// line goes to stderr (unless switched off), to the log file once one is open,
// and to listeners: the headless runner turns them into trace lines, tests
// record them. Safe from any thread. Text is kept byte for byte (UTF-8).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace hush {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // --- sinks -------------------------------------------------------------------
  static void SetStderr(bool enabled);
  static bool StderrEnabled();
  // Starts a fresh log file (parent folders are made); false, with a warning, if it cannot be written.
  static bool OpenFile(const std::filesystem::path& file);
  static void CloseFile();

  // --- listeners ---------------------------------------------------------------
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // "info", "warning" or "error": the prefix of stderr and file lines.
  static const char* LevelName(LogLevel level);
};

}  // namespace hush
