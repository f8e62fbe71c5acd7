#pragma once
// The best total ever reached, kept in the player's preferences so the main
// menu can show it on the next run.
#include <cstdint>

namespace hush {

class HighScoreStore {
 public:
  static constexpr const char* Key = "Score";

  // The stored best total (0 before the first game).
  static int32_t Get();
  // Raises the stored best to `total` when it beats it; a tie writes nothing.
  // The store saves on its own schedule.
  static void TrySet(int32_t total);
};

}  // namespace hush
