#pragma once
// AchievementGiver: how any subsystem grants an achievement without knowing
// the achievements subsystem. Its Achievements component implements GetAch;
// callers use Grant, which asks the hub's achievements (else the first giver
// in the loaded scenes) and skips the step when there is none.
#include <cstdint>

namespace hush {

class AchievementGiver {
 public:
  virtual ~AchievementGiver() = default;
  virtual void GetAch(int32_t number) = 0;

  static void Grant(int32_t number);
};

}  // namespace hush
