/*
 * Puts the game's scene files in the order they are loaded by index. The scenes in FIRST go in as
 * named, the folder's other scenes follow sorted by name, and LAST closes the list; a name without
 * a file is left out. A start scene from elsewhere is then fitted in without taking the last place
 * from the loading screen.
 */
#include "app/common/BuildList.h"

#include <algorithm>

namespace hush {
namespace {

namespace fs = std::filesystem;

constexpr const char* FIRST[] = {"splash", "menu", "game"};
constexpr const char* LAST = "loading";

}  // namespace

std::vector<std::string> BuildList::For(const fs::path& scenesFolder, const std::string& startScene) {
  std::vector<std::string> list;
  std::error_code ec;
  auto addIfPresent = [&](const std::string& name) {
    const fs::path file = scenesFolder / (name + ".json");
    if (fs::is_regular_file(file, ec)) list.push_back(file.string());
  };
  for (const char* name : FIRST) addIfPresent(name);
  std::vector<std::string> rest;
  // A folder that cannot be read sets ec and ends the loop, so the list may hold no more than the
  // start scene.
  for (fs::directory_iterator it(scenesFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    const std::string stem = file.stem().string();
    if (file.extension() != ".json" || stem == LAST || stem.ends_with("_scenario")) continue;
    if (std::find(std::begin(FIRST), std::end(FIRST), stem) != std::end(FIRST)) continue;
    rest.push_back(stem);
  }
  // Directory order is unspecified; sorting keeps each scene's index the same from run to run.
  std::sort(rest.begin(), rest.end());
  for (const std::string& name : rest) addIfPresent(name);
  addIfPresent(LAST);
  const fs::path start = fs::path(startScene);
  const bool listed = std::any_of(list.begin(), list.end(), [&](const std::string& p) {
    return fs::weakly_canonical(p, ec) == fs::weakly_canonical(start, ec) || fs::path(p) == start;
  });
  // With splash, game and loading listed, a new start scene lands at index 2 and loading moves to
  // 3.
  if (!startScene.empty() && !listed) list.insert(list.end() - (Has(list, LAST) ? 1 : 0), startScene);
  return list;
}

std::string BuildList::DefaultStartScene(const fs::path& scenesFolder) {
  std::error_code ec;
  for (const char* name : {"splash", "game"})
    if (const fs::path file = scenesFolder / (std::string(name) + ".json"); fs::is_regular_file(file, ec))
      return file.string();
  return (scenesFolder / "sample.json").string();
}

bool BuildList::Has(const std::vector<std::string>& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& p) { return fs::path(p).stem() == name; });
}

}  // namespace hush
