#pragma once
// Process-wide static fields of game classes survive scene loads on purpose.
// Each class that has them registers a reset so tests can start clean:
//   HUSH_STATIC_RESET(KeyManager) { KeyManager::keyHave = false; }
#include <functional>
#include <vector>

namespace hush {

class StaticState {
public:
  static void Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
  static void ResetAll() {
    for (auto& reset : Resets()) reset();
  }

private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
  }
};

}  // namespace hush

#define HUSH_STATIC_RESET(Name)                                                   \
  static void HushResetStatics_##Name();                                          \
  [[maybe_unused]] static const bool hushStaticReset_##Name =                     \
      (::hush::StaticState::Register(&HushResetStatics_##Name), true);            \
  static void HushResetStatics_##Name()
