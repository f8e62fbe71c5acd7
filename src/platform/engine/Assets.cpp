#include "platform/engine/Assets.h"

#include <algorithm>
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

// A folder is the game's content when it has scenes in it, so an unrelated
// "assets" folder in the working directory is not taken for ours.
bool HoldsContent(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "scenes", ec);
}

const char* EnvironmentRoot() {
  const char* env = std::getenv("HUSH_ASSETS");
  return env && *env ? env : nullptr;
}
}  // namespace

std::vector<fs::path> Assets::Candidates() {
  std::vector<fs::path> found;
  if (!Override().empty()) found.push_back(Override());
  if (const char* env = EnvironmentRoot()) found.emplace_back(env);
  if (const fs::path exe = ExecutableFolder(); !exe.empty()) {
    for (const fs::path& p : {exe / "assets", exe / ".." / "assets", exe / ".." / ".." / "assets",
                              exe / ".." / "share" / "hush" / "assets"})
      found.push_back(p.lexically_normal());
  }
  std::error_code ec;
  found.push_back(fs::absolute("assets", ec));
  std::vector<fs::path> unique;  // a build tree's ../../assets may be the working folder's too
  for (const fs::path& p : found)
    if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(p);
  return unique;
}

// Looked up on every call: the environment and working folder may change
// between tests, and content is loaded rarely enough for that to be free.
// An explicit folder (override, HUSH_ASSETS) is taken as it is, even when empty,
// so a wrong one shows up as missing content rather than silently elsewhere.
fs::path Assets::Root() {
  if (!Override().empty()) return Override();
  if (const char* env = EnvironmentRoot()) return env;
  for (const fs::path& candidate : Candidates())
    if (HoldsContent(candidate)) return candidate;
  return "assets";
}

bool Assets::Found() { return HoldsContent(Root()); }

std::string Assets::MissingMessage() {
  std::string text = "the game's content (a folder with scenes/ in it) was not found; looked in:";
  for (const fs::path& candidate : Candidates()) text += "\n  " + candidate.string();
  return text + "\nPass --assets DIR or set HUSH_ASSETS to the folder holding scenes/, sounds/, textures/.";
}

fs::path Assets::Resolve(const std::string& relative) {
  const fs::path path(relative);
  return path.is_absolute() ? path : Root() / path;
}

void Assets::SetRootOverride(fs::path root) { Override() = std::move(root); }

}  // namespace hush
