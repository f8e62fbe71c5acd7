#pragma once
// NoiseSource: an empty marker. An object that carries it counts as one of the
// scene's noise sources; a breakable prop with it counts as eliminated when a
// weapon breaks it.
#include "platform/engine/SceneScript.h"

namespace hush {

class NoiseSource : public SceneScript {};

}  // namespace hush
