// Keeps the data folder (prefs, best score) across visits: the page mounts it
// on the browser's IndexedDB before main() and copies it back after each save.
#include <emscripten.h>

#include "platform/services/PrefStore.h"

namespace hush {

namespace {
void FlushDataFolder() {
  EM_ASM(FS.syncfs(
      false, function(error) {
        if (error) console.warn("hush: could not keep the saved data: " + error);
      }););
}

// Installed before main() runs, like the page's own set-up.
[[maybe_unused]] const bool installed = [] {
  PrefStore::afterSave = FlushDataFolder;
  return true;
}();
}  // namespace

}  // namespace hush
