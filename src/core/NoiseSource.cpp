#include "core/NoiseSource.h"

#include "platform/engine/Registry.h"

namespace hush {

HUSH_REGISTER(NoiseSource) { type.Base<SceneScript>(); }

}  // namespace hush
