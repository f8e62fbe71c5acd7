#pragma once
// MenuNavigator: lets a menu be walked without a pointer. The arrows or the
// pad's D-pad move a highlight over the menu's usable controls (in scene
// order), Enter or A presses the highlighted one, and left/right move a
// highlighted slider. A menu opened inside another (a settings panel) takes
// the keys while it is open.
#include "platform/engine/SceneScript.h"

namespace hush {

class Selectable;

class MenuNavigator : public SceneScript {
 public:
  void Update() override;
  void OnDisable() override;

  // The control highlighted now, or none.
  Selectable* selected() const { return _selected.Get(); }

 private:
  std::vector<Selectable*> Controls() const;
  bool InnerMenuOpen() const;
  void Move(const std::vector<Selectable*>& controls, int step);
  void Select(Selectable* control);

  Ref<Selectable> _selected;
};

}  // namespace hush
