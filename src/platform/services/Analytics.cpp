/*
 * Sends each named event first to an append-only file, if one is open, and then to the listeners.
 * The file and the listener list sit in one state object built on first use, each with its own
 * lock. Listeners are called after the file lock is released, so one of them may send another
 * event.
 */
#include "platform/services/Analytics.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/services/Clock.h"
#include "platform/services/ListenerList.h"
#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"

namespace hush {

namespace {

struct AnalyticsState {
  std::mutex fileMutex;
  std::ofstream file;
  ListenerList<const std::string&> listeners;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

std::string EventLine(const std::string& name) {
  const nlohmann::json line = {{"t", Clock::UtcNow()}, {"event", name}};
  // A name that is not valid UTF-8 still gives a readable line.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void WriteToFile(const std::string& name) {
  std::lock_guard lock(State().fileMutex);
  // Flushed per event, so lines already written don't wait in the stream's buffer if the program
  // dies.
  if (State().file.is_open()) State().file << EventLine(name) << std::flush;
}

}  // namespace

void Analytics::CustomEvent(std::string name) {
  if (name.empty()) {
    Log::Warning("Analytics: dropped an event with an empty name");
    return;
  }
  WriteToFile(name);
  State().listeners.Call(name);
}

std::filesystem::path Analytics::DefaultFile() { return PrefStore::DataFolder() / "analytics.jsonl"; }

bool Analytics::OpenFile(const std::filesystem::path& file) {
  {
    std::lock_guard lock(State().fileMutex);
    // A folder that can't be made needs no report of its own, as the open below then fails.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    State().file.close();
    // Closing a stream that was not open sets its fail bit, which is cleared before the next open.
    State().file.clear();
    State().file.open(file, std::ios::out | std::ios::app | std::ios::binary);
    if (State().file.is_open()) return true;
  }
  // Logged outside the lock: a log listener that sends an event would otherwise lock fileMutex
  // twice on one thread.
  Log::Warning("Cannot write the analytics file " + file.string());
  return false;
}

void Analytics::CloseFile() {
  std::lock_guard lock(State().fileMutex);
  State().file.close();
}

int Analytics::AddListener(Listener listener) { return State().listeners.Add(std::move(listener)); }

void Analytics::RemoveListener(int id) { State().listeners.Remove(id); }

}  // namespace hush
