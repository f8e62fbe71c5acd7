#pragma once
// Assets: where the game's content lives. In order: the folder a front-end was
// told (--assets DIR), HUSH_ASSETS, then beside the program (<exe>/assets,
// <exe>/../assets, <exe>/../../assets for a build tree, <exe>/../share/hush/assets
// for an installed game), then ./assets. A folder counts when it holds scenes/.
// Content paths in scenes are relative to it.
#include <filesystem>
#include <string>
#include <vector>

namespace hush {

class Assets {
 public:
  static std::filesystem::path Root();
  // `relative` below the root; an absolute path is kept as it is.
  static std::filesystem::path Resolve(const std::string& relative);

  // Every folder Root() would try, in order (the override and HUSH_ASSETS first when set).
  static std::vector<std::filesystem::path> Candidates();
  // False when none of the candidates holds the game's content.
  static bool Found();
  // Names every folder looked in and how to point the game at its content.
  static std::string MissingMessage();

  // Tests and tools may point the game at another folder; empty clears it.
  static void SetRootOverride(std::filesystem::path root);
};

}  // namespace hush
