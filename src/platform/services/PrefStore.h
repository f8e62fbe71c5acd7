#pragma once
// PrefStore: the persistent key-value store of ints, floats and strings (best
// score, door code, settings). A value keeps its type: reading a float key as
// an int gives the default. Saved as JSON through a temp file of its own, synced
// and renamed over the file, so a crash mid-save or a second copy of the game
// never leaves a torn file; a corrupt file is moved aside to "<file>.bak" (older
// ones to "<file>.bak.1", ".bak.2"), reported once as a warning, and the store
// starts empty. A file that cannot be read at all is kept, and nothing is saved
// until it can be. The store locks its folder while open: a second copy reads,
// and warns once before it writes. Main thread only.
//
// The game uses Instance(), backed by <data folder>/prefs.json; tests make their
// own stores on temporary files. Set* only marks the store dirty: the engine
// calls SaveIfDirty periodically and at exit, and callers may Save at once.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/ListenerList.h"

namespace hush {

class PrefStore {
 public:
  // Called on every Set*, with the value as text ("5", "1.5", "x").
  using Listener = std::function<void(const std::string& key, const std::string& valueAsText)>;

  static constexpr int MAX_BACKUPS = 3;  // damaged files kept: .bak, .bak.1, .bak.2

  PrefStore() = default;
  explicit PrefStore(std::filesystem::path file) { Open(std::move(file)); }
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // --- the game's store and where it lives ---------------------------------------
  // Read from DefaultFile() on first use and again after every SetDataFolder.
  static PrefStore& Instance();
  // $XDG_DATA_HOME/hush, else $HOME/.local/share/hush, unless set (--data-dir).
  static std::filesystem::path DataFolder();
  // Points Instance() at the folder's prefs file; unsaved changes of the old one are dropped.
  static void SetDataFolder(std::filesystem::path folder);
  static std::filesystem::path DefaultFile() { return DataFolder() / "prefs.json"; }

  // --- file ------------------------------------------------------------------------
  // Replaces the contents by the file's; a missing file is an empty store.
  void Open(std::filesystem::path file);
  const std::filesystem::path& file() const { return _file; }
  // Writes a temp file beside the store's and renames it over; false on failure,
  // with a warning saying why (once per reason, not at every retry).
  bool Save();
  bool SaveIfDirty() { return !_dirty || Save(); }
  bool IsDirty() const { return _dirty; }
  // Runs after every successful save: a browser copies its files to lasting storage then.
  static inline std::function<void()> afterSave;

  // --- values ----------------------------------------------------------------------
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  // Infinities and NaN cannot be stored; they are refused with a warning.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // --- listeners ---------------------------------------------------------------------
  int AddListener(Listener listener) { return _listeners.Add(std::move(listener)); }
  void RemoveListener(int id) { _listeners.Remove(id); }

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  bool Read(Values& into);
  void MoveAside(const std::string& problem);
  void Lock();
  void Unlock();
  void Set(std::string_view key, Value value, const std::string& text);
  template <class T> const T* Find(std::string_view key) const;

  std::filesystem::path _file;
  Values _values;
  bool _dirty = false;
  bool _unreadable = false;  // the file exists but cannot be read: never saved over
  int _lockFd = -1;          // the folder, locked while the store is open
  bool _shared = false;      // another copy holds the folder's lock
  bool _sharedWarned = false;
  std::string _lastSaveError;
  ListenerList<const std::string&, const std::string&> _listeners;
};

}  // namespace hush
