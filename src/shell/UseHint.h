#pragma once
// UseHint: the line beside the crosshair that says what the use key does to
// the thing under it ("E: ring", "E: take"), or why it will not ("locked —
// needs a key"). Empty when nothing usable is aimed at.
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class Component;
class GameObject;
class PlayerUse;
class Text;

class UseHint : public SceneScript {
 public:
  static constexpr const char* LOCKED = "locked \xE2\x80\x94 needs a key";

  // --- lifecycle -------------------------------------------------------------
  void Update() override;

  // --- queries -------------------------------------------------------------------
  // What the hint says for this usable item (or pick-up) on `aimed`; empty for nothing.
  static std::string HintFor(const Component* usable, const GameObject* aimed);

  // --- scene-set fields ----------------------------------------------------------
  Ref<Text> label;
  Ref<PlayerUse> use;  // the scene's use action when empty
};

}  // namespace hush
