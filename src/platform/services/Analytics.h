#pragma once
// Analytics: named custom events (achievements, endings, menu choices). Each
// goes to the JSON-lines file once one is open, one {"t": utc seconds, "event":
// name} per line, and to listeners: the headless runner traces them, tests
// record them. Safe from any thread.
#include <filesystem>
#include <functional>
#include <string>

namespace hush {

class Analytics {
 public:
  using Listener = std::function<void(const std::string& name)>;

  // An empty name is dropped with a warning: no backend could group it.
  static void CustomEvent(std::string name);

  // --- file backend --------------------------------------------------------------
  // <data folder>/analytics.jsonl
  static std::filesystem::path DefaultFile();
  // Appends to the file (parent folders are made); false, with a warning, if it cannot be written.
  static bool OpenFile(const std::filesystem::path& file = DefaultFile());
  static void CloseFile();

  // --- listeners -----------------------------------------------------------------
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

}  // namespace hush
