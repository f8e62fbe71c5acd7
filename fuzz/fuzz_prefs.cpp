// Feeds arbitrary bytes to the prefs file reader: a damaged file must be set
// aside and the store must start empty and stay usable.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (hush::Log::SetStderr(false), true);
  (void)quiet;
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hush-fuzz-prefs-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "prefs.json";
  std::filesystem::remove(folder / "prefs.json.bak");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  hush::PrefStore store(file);
  store.GetInt("Score");
  store.GetFloat("Quality");
  store.GetString("DoorCode");
  store.SetInt("Score", 1);
  if (!store.Save() || hush::PrefStore(file).GetInt("Score") != 1) __builtin_trap();
  return 0;
}
