/*
 * Writes the application's version into the Text on its own object, if there is one.
 */
#include "shell/Version.h"

#include "platform/engine/Registry.h"
#include "platform/services/Application.h"
#include "platform/ui/Text.h"

namespace hush {

void Version::Start() {
  if (Text* label = GetComponent<Text>()) label->SetText(Application::version());
}

HUSH_REGISTER(Version) { type.Base<SceneScript>(); }

}  // namespace hush
