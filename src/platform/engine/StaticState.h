#pragma once
// Process-wide static fields of game classes survive scene loads on purpose.
// Each class that has them describes a reset so tests can start clean:
//   HUSH_STATIC_RESET(KeyManager) { KeyManager::keyHave = false; }
// and its subsystem's registration function lists it:
//   HUSH_ADD_RESET(registry, KeyManager);
#include <functional>
#include <vector>

namespace hush {

class Registry;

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

#define HUSH_STATIC_RESET(Name)                                                                                 \
  static void HushResetStatics_##Name();                                                                        \
  void HushRegisterReset_##Name(::hush::Registry&) { ::hush::StaticState::Register(&HushResetStatics_##Name); } \
  static void HushResetStatics_##Name()

#define HUSH_ADD_RESET(registry, Name)                \
  do {                                                \
    void HushRegisterReset_##Name(::hush::Registry&); \
    HushRegisterReset_##Name(registry);               \
  } while (false)
