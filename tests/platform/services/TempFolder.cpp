/*
 * Gives each test its own directory under the system temp path, made in the constructor and
 * deleted in the destructor, with static helpers that read and write whole files as raw bytes.
 */
#include "TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace hush {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running side by side, the counter separates folders
  // within one.
  const std::string name = "hush-services-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  _path = std::filesystem::temp_directory_path() / name;
  // A folder left by an earlier process with the same id would otherwise bring old files into the
  // test.
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void TempFolder::WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace hush
