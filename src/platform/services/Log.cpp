/*
 * Formats each message as one line for stderr and the log file, then hands the bare text to the
 * listeners. One mutex guards both sinks and their settings, while the listener list has its own
 * lock. The sink mutex is not recursive, so whatever may log again, such as a listener or a failed
 * OpenFile, runs after it is released.
 */
#include "platform/services/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/services/ListenerList.h"

namespace hush {

namespace {

struct LogState {
  std::mutex sinkMutex;  // keeps lines from different threads whole
  bool toStderr = true;
  std::ofstream file;
  ListenerList<LogLevel, const std::string&> listeners;
};

// Built on first use: components log from static initialisers, before main.
LogState& State() {
  static LogState state;
  return state;
}

std::string FormatLine(LogLevel level, std::string_view text) {
  std::string line = Log::LevelName(level);
  line += ": ";
  line += text;
  line += '\n';
  return line;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  {
    std::lock_guard lock(state.sinkMutex);
    const std::string line = FormatLine(level, text);
    // Written by length, so a zero byte inside the text does not cut the line short.
    if (state.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
    if (state.file.is_open()) state.file << line << std::flush;
  }
  // Listeners get the level as a value and the text without prefix or newline.
  state.listeners.Call(level, std::string(text));
}

void Log::SetStderr(bool enabled) {
  std::lock_guard lock(State().sinkMutex);
  State().toStderr = enabled;
}

bool Log::StderrEnabled() {
  std::lock_guard lock(State().sinkMutex);
  return State().toStderr;
}

bool Log::OpenFile(const std::filesystem::path& file) {
  {
    std::lock_guard lock(State().sinkMutex);
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // The previous file is closed first, so when the new one can't be opened, file logging stays
    // off.
    State().file.close();
    State().file.clear();
    State().file.open(file, std::ios::out | std::ios::trunc | std::ios::binary);
    if (State().file.is_open()) return true;
  }
  // Warning comes back through Write, which takes sinkMutex, so it must wait until the block above
  // has released it.
  Warning("Cannot write the log file " + file.string());
  return false;
}

void Log::CloseFile() {
  std::lock_guard lock(State().sinkMutex);
  State().file.close();
}

int Log::AddListener(Listener listener) { return State().listeners.Add(std::move(listener)); }

void Log::RemoveListener(int id) { State().listeners.Remove(id); }

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enumerators, so the caller still gets a valid string.
  return "info";
}

}  // namespace hush
