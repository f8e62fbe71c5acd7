#pragma once
// Assets: where the game's content lives. The folder is HUSH_ASSETS when that
// is set, else ./assets when it exists, else <exe dir>/../assets (an installed
// or out-of-tree build). Content paths in scenes are relative to it.
#include <filesystem>
#include <string>

namespace hush {

class Assets {
public:
  static std::filesystem::path Root();
  // `relative` below the root; an absolute path is kept as it is.
  static std::filesystem::path Resolve(const std::string& relative);

  // Tests and tools may point the game at another folder; empty clears it.
  static void SetRootOverride(std::filesystem::path root);
};

}  // namespace hush
