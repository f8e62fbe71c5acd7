#include "platform/engine/Assets.h"

#include <cstdlib>
#include <system_error>

namespace hush {
namespace fs = std::filesystem;

namespace {
fs::path& Override() {
  static fs::path root;
  return root;
}

fs::path ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}
}  // namespace

// Looked up on every call: the environment and working folder may change
// between tests, and content is loaded rarely enough for that to be free.
fs::path Assets::Root() {
  if (!Override().empty()) return Override();
  if (const char* env = std::getenv("HUSH_ASSETS"); env && *env) return env;
  std::error_code ec;
  if (fs::is_directory("assets", ec)) return fs::absolute("assets", ec);
  const fs::path exe = ExecutableFolder();
  if (!exe.empty() && fs::is_directory(exe / ".." / "assets", ec)) return (exe / ".." / "assets").lexically_normal();
  return "assets";
}

fs::path Assets::Resolve(const std::string& relative) {
  const fs::path path(relative);
  return path.is_absolute() ? path : Root() / path;
}

void Assets::SetRootOverride(fs::path root) { Override() = std::move(root); }

}  // namespace hush
