#pragma once
// ModalView: marks a full-screen view that is worked with the pointer (a
// keypad, a paper, a control panel). While any marked view is live, a
// front-end that turns the view with the mouse hands the mouse back to the
// pointer, as it does for a menu, and takes it again when the last one closes.
#include "platform/engine/Component.h"

namespace hush {

class ModalView final : public Component {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override { ++_live; }
  void OnDisable() override { --_live; }

  // --- queries ---------------------------------------------------------------
  static bool AnyOpen() { return _live > 0; }

 private:
  static inline int _live = 0;
};

}  // namespace hush
