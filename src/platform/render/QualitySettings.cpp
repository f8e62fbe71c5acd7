/*
 * Holds the graphics settings to supported values, whatever number is passed in.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace hush {

void QualitySettings::SetAntiAliasing(int samples) {
  int allowed = 0;
  // Ascending order leaves the largest count that fits: 5 gives 4, 1 gives 0.
  for (int s : {2, 4, MAX_SAMPLES})
    if (samples >= s) allowed = s;
  _antiAliasing = allowed;
}

void QualitySettings::SetQualityLevel(int level) { _level = std::clamp(level, 0, LEVELS - 1); }

float QualitySettings::RenderScale(int level) {
  constexpr float SCALES[LEVELS] = {0.5f, 0.75f, 1.0f};
  return SCALES[std::clamp(level, 0, LEVELS - 1)];
}

}  // namespace hush
