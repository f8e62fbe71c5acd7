/*
 * Hands the feat id unchanged to AchievementGiver, which does the granting.
 */
#include "residents/Achievement.h"

#include "core/AchievementGiver.h"

namespace hush {

void Achievement::Grant(int32_t id) { AchievementGiver::Grant(id); }

}  // namespace hush
