// PrefStore, in sections: data folder and the game's instance; reading and
// checking the file; atomic saving; values.
#include "platform/services/PrefStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/services/Log.h"

namespace hush {

namespace {

using json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// --- data folder and the game's instance ---------------------------------------------

struct FolderState {
  std::mutex mutex;
  std::filesystem::path overrideFolder;
  bool instanceStale = true;  // the instance reads its file again on next use
};

FolderState& Folder() {
  static FolderState state;
  return state;
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  // A service account or a stripped environment: ask the password database.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return std::filesystem::temp_directory_path();
}

// XDG asks to ignore a relative $XDG_DATA_HOME.
std::filesystem::path XdgDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
  return HomeFolder() / ".local" / "share";
}

// --- reading and checking ---------------------------------------------------------------

// The file's text, or why it cannot be read ("Permission denied", "Is a directory").
std::variant<std::string, std::error_code> ReadText(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::error_code(errno, std::generic_category());
  std::string text;
  char chunk[1 << 14];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::error_code why(errno, std::generic_category());
      ::close(fd);
      return why;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

std::optional<Value> ParseInt(const json& number) {
  if (!number.is_number_integer()) return std::nullopt;
  if (number.is_number_unsigned()) {
    const auto value = number.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return Value(static_cast<int>(value));
  }
  const auto value = number.get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return Value(static_cast<int>(value));
}

std::optional<Value> ParseFloat(const json& number) {
  if (!number.is_number()) return std::nullopt;
  const double value = number.get<double>();
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return Value(static_cast<float>(value));
}

// One entry is {"int": n}, {"float": x} or {"string": "s"}.
std::optional<Value> ParseEntry(const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const auto member = entry.begin();
  const std::string& type = member.key();
  const json& value = member.value();
  if (type == "int") return ParseInt(value);
  if (type == "float") return ParseFloat(value);
  if (type == "string" && value.is_string()) return Value(value.get<std::string>());
  return std::nullopt;
}

// The values, or a description of the first problem found.
std::variant<Values, std::string> ParseValues(const std::string& text) {
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) return std::string("not valid JSON (damaged or cut short)");
  if (!document.is_object()) return std::string("not a JSON object");
  Values values;
  for (const auto& [key, entry] : document.items()) {
    std::optional<Value> value = ParseEntry(entry);
    if (!value) return "malformed at key \"" + key + "\"";
    values.emplace(key, std::move(*value));
  }
  return values;
}

// --- saving ---------------------------------------------------------------------------------

json ToJson(const Values& values) {
  json document = json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) document[key] = {{"int", *i}};
    if (const float* f = std::get_if<float>(&value)) document[key] = {{"float", *f}};
    if (const std::string* s = std::get_if<std::string>(&value)) document[key] = {{"string", *s}};
  }
  return document;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string Why(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Makes a finished rename last through a power cut: the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A temp file of its own (two copies of the game never share one), written,
// synced and renamed over the file: a reader or a crash sees the old file or
// the new one, never a torn one. Empty on success, else why it failed.
std::string ReplaceFile(const std::filesystem::path& file, const std::string& text) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::string temp = file.string() + ".tmp.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Why("cannot create a temporary file");
  ::fchmod(fd, 0644);
  std::string why;
  if (!WriteAll(fd, text))
    why = Why("cannot write");
  else if (::fsync(fd) != 0)
    why = Why("cannot sync");
  if (::close(fd) != 0 && why.empty()) why = Why("cannot write");
  if (why.empty() && ::rename(temp.c_str(), file.c_str()) != 0) why = Why("cannot replace the file");
  if (!why.empty()) {
    ::unlink(temp.c_str());
    return why;
  }
  SyncFolder(FolderOf(file));
  return {};
}

// Newest backup first: <file>.bak, then <file>.bak.1 ... the oldest is dropped.
std::filesystem::path BackupName(const std::filesystem::path& file, int age) {
  std::filesystem::path name = file;
  name += age == 0 ? ".bak" : ".bak." + std::to_string(age);
  return name;
}

void ShiftBackups(const std::filesystem::path& file, int count) {
  std::error_code error;
  for (int age = count - 1; age > 0; --age) {
    if (!std::filesystem::exists(BackupName(file, age - 1), error)) continue;
    std::filesystem::rename(BackupName(file, age - 1), BackupName(file, age), error);
  }
}

std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

PrefStore& PrefStore::Instance() {
  static PrefStore store;
  bool stale = false;
  {
    std::lock_guard lock(Folder().mutex);
    stale = std::exchange(Folder().instanceStale, false);
  }
  if (stale) store.Open(DefaultFile());
  return store;
}

std::filesystem::path PrefStore::DataFolder() {
  {
    std::lock_guard lock(Folder().mutex);
    if (!Folder().overrideFolder.empty()) return Folder().overrideFolder;
  }
  return XdgDataHome() / "hush";
}

void PrefStore::SetDataFolder(std::filesystem::path folder) {
  std::lock_guard lock(Folder().mutex);
  Folder().overrideFolder = std::move(folder);
  Folder().instanceStale = true;
}

PrefStore::~PrefStore() { Unlock(); }

void PrefStore::Open(std::filesystem::path file) {
  Unlock();
  _file = std::move(file);
  _values.clear();
  _dirty = false;
  _unreadable = false;
  _lastSaveError.clear();
  _sharedWarned = false;
  Lock();
  Read(_values);
}

// Held while the store is open: a second copy of the game on the same folder
// (two windows, or the game and hush-sim) still reads, but is told before it writes.
void PrefStore::Lock() {
  const std::filesystem::path folder = FolderOf(_file);
  _lockFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_lockFd < 0) return;  // made by the first save; locked from then on
  if (::flock(_lockFd, LOCK_EX | LOCK_NB) == 0) return;
  ::close(_lockFd);
  _lockFd = -1;
  _shared = true;
}

void PrefStore::Unlock() {
  if (_lockFd >= 0) ::close(_lockFd);  // closing drops the lock
  _lockFd = -1;
  _shared = false;
}

// False when the file exists but cannot be read: it is kept, and nothing is
// saved over it until it can be read.
bool PrefStore::Read(Values& into) {
  std::error_code error;
  if (!std::filesystem::exists(_file, error) && !error) return true;
  std::variant<std::string, std::error_code> text = ReadText(_file);
  if (const std::error_code* why = std::get_if<std::error_code>(&text)) {
    if (!_unreadable)
      Log::Warning("Cannot read the preferences file " + _file.string() + " (" + why->message() +
                   "); keeping it and saving nothing until it can be read");
    _unreadable = true;
    return false;
  }
  _unreadable = false;
  std::variant<Values, std::string> parsed = ParseValues(std::get<std::string>(text));
  if (Values* values = std::get_if<Values>(&parsed)) {
    for (auto& [key, value] : *values) into.emplace(key, std::move(value));  // values set meanwhile win
  } else {
    MoveAside(std::get<std::string>(parsed));
  }
  return true;
}

// The damaged file is kept, not overwritten, so nothing is lost for good;
// older damaged files move down the numbered backups.
void PrefStore::MoveAside(const std::string& problem) {
  ShiftBackups(_file, MAX_BACKUPS);
  const std::filesystem::path backup = BackupName(_file, 0);
  std::error_code error;
  std::filesystem::rename(_file, backup, error);
  const std::string fate = error ? "it could not be moved aside" : "moved it to " + backup.string();
  Log::Warning("Preferences file " + _file.string() + " is " + problem + "; " + fate + " and starting empty");
}

bool PrefStore::Save() {
  if (_file.empty()) {
    Log::Warning("PrefStore: no file to save to");
    return false;
  }
  if (_unreadable && !Read(_values)) return false;  // still unreadable: said so once already
  if (_lockFd < 0 && !_shared) Lock();              // the folder exists now
  if (_shared && !std::exchange(_sharedWarned, true))
    Log::Warning("Another copy of the game uses " + FolderOf(_file).string() +
                 "; its saved settings and this one's may overwrite each other");
  const std::string text = ToJson(_values).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  if (std::string why = ReplaceFile(_file, text); !why.empty()) {
    // Said once per reason: the engine retries every few seconds.
    if (why != std::exchange(_lastSaveError, why))
      Log::Warning("Cannot save the preferences file " + _file.string() + " (" + why + ")");
    return false;
  }
  _lastSaveError.clear();
  _dirty = false;
  if (afterSave) afterSave();
  return true;
}

template <class T> const T* PrefStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) { Set(key, value, std::to_string(value)); }

void PrefStore::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log::Warning("PrefStore: refused to store a non-finite float under \"" + std::string(key) + "\"");
    return;
  }
  Set(key, value, FloatText(value));
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value), std::string(value));
}

void PrefStore::Set(std::string_view key, Value value, const std::string& text) {
  const auto found = _values.find(key);
  if (found == _values.end()) {
    _values.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
  _dirty = true;
  _listeners.Call(std::string(key), text);
}

void PrefStore::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  _values.erase(found);
  _dirty = true;
}

void PrefStore::DeleteAll() {
  if (_values.empty()) return;
  _values.clear();
  _dirty = true;
}

}  // namespace hush
