#pragma once
// BuildList: the scenes the game can load by name or index: the game's own
// order (the splash, the menu, then the building, then anything else, the
// loading screen last) of those present in assets/scenes, with the start scene added
// when it is not among them.
#include <filesystem>
#include <string>
#include <vector>

namespace hush {

class BuildList {
 public:
  // Scene paths in build order; the ones between "game" and "loading" are the rest, by name.
  static std::vector<std::string> For(const std::filesystem::path& scenesFolder, const std::string& startScene);
  // The start scene when none is given: the splash, else the building, else the sample.
  static std::string DefaultStartScene(const std::filesystem::path& scenesFolder);
  // True when the list holds a scene called `name`.
  static bool Has(const std::vector<std::string>& list, const std::string& name);
};

}  // namespace hush
