#pragma once
// CanvasGroup: fades, locks or lets pointers through a whole branch of UI at
// once (a menu panel fading in, a HUD that must not catch touches). Groups
// combine down the hierarchy: alphas multiply, and a branch is interactable or
// blocks raycasts only if every group above it says so, up to a group that
// ignores its parents.
#include "platform/engine/Component.h"

namespace hush {

class GameObject;

class CanvasGroup final : public Component {
 public:
  // What the groups above an element add up to.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  // --- operations ----------------------------------------------------------------
  void SetAlpha(float value) { alpha = value; }
  void SetInteractable(bool value) { interactable = value; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

  // --- queries -------------------------------------------------------------------
  // This group's effect on what its parents hand down (unchanged when disabled).
  State Apply(State parents) const;
  // Every enabled group from `object` up to the root.
  static State StateOf(const GameObject& object);

  // --- scene-set fields ------------------------------------------------------------
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace hush
