#pragma once
// VolumeAndAuido: one floor's emitters as a staircase trigger sees them: the
// main ones and the extras brought in when the floor is entered going up or
// going down, with the level each one goes back to. The levels are taken from
// the scene when the trigger is created (Remember), so the scene's volumes are
// the full ones and the soundscape is free to turn them down afterwards.
#include <vector>

#include "platform/engine/Ref.h"

namespace hush {

class AudioSource;

struct VolumeAndAuido {
  using Emitters = std::vector<Ref<AudioSource>>;

  // --- operations --------------------------------------------------------------
  // Appends every emitter's present level: the main ones in full, the extras at half.
  void Remember();

  // --- scene-set fields, then the levels filled by Remember -----------------------
  Emitters audioSource;
  Emitters audioSourceDopHigh;
  Emitters audioSourceDopLow;
  std::vector<float> volumes;
  std::vector<float> volDopHigh;
  std::vector<float> volDopLow;
};

}  // namespace hush
