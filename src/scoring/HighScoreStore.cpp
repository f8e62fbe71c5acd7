/*
 * Keeps one integer preference as the best total, written only when a higher one arrives.
 */
#include "scoring/HighScoreStore.h"

#include "platform/services/PrefStore.h"

namespace hush {

int32_t HighScoreStore::Get() { return PrefStore::Instance().GetInt(Key, 0); }

void HighScoreStore::TrySet(int32_t total) {
  if (Get() < total) PrefStore::Instance().SetInt(Key, total);
}

}  // namespace hush
