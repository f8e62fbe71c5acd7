#pragma once
// TempFolder: a fresh folder under the system temp directory for one test,
// removed with everything in it when the test ends.
#include <filesystem>
#include <string>

namespace hush {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

  static std::string ReadFile(const std::filesystem::path& file);
  static void WriteFile(const std::filesystem::path& file, const std::string& text);

 private:
  std::filesystem::path _path;
};

}  // namespace hush
