/*
 * Writes the stored high score into the Text on its own object at Start, or does nothing without
 * one.
 */
#include "core/LoadScoreMainMenu.h"

#include "platform/engine/Registry.h"
#include "platform/ui/Text.h"
#include "scoring/HighScoreStore.h"

namespace hush {

void LoadScoreMainMenu::Start() {
  if (Text* label = GetComponent<Text>()) label->SetText(std::to_string(HighScoreStore::Get()));
}

HUSH_REGISTER(LoadScoreMainMenu) { type.Base<SceneScript>(); }

}  // namespace hush
