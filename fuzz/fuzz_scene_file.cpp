// Feeds arbitrary text to the scene loader: bad content must give an error,
// never a crash, a hang or a leak of half-built objects.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RegisterGameTypes.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneFile.h"
#include "platform/services/Log.h"

// The scene loader needs the registered types, as in the game.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hush::RegisterGameTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (hush::Log::SetStderr(false), true);
  (void)quiet;
  hush::Engine engine;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const hush::LoadResult result = hush::SceneFile::LoadString(text, "fuzz");
  if (!result.ok && !engine.activeScene().objects().empty()) __builtin_trap();  // a failed load leaves nothing
  engine.Frame(1.0f / 60);
  return 0;
}
