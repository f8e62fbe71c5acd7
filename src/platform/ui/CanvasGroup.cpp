/*
 * Reduces the CanvasGroups on an object and its ancestors to one State. StateOf recurses to the
 * topmost parent first, then applies each object's groups on the way back down, so a parent's
 * result is the input to its child's Apply. Nothing is stored between queries.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace hush {

CanvasGroup::State CanvasGroup::Apply(State parents) const {
  if (!enabled()) return parents;
  // With parents at 0.5 and alpha 0.8 the result is 0.4, or 0.8 when the parents are ignored.
  const State base = ignoreParentGroups ? State{} : parents;
  return {base.alpha * Mathf::Clamp01(alpha), base.interactable && interactable, base.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::StateOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  State state = parent ? StateOf(parent->gameObject()) : State{};
  for (const auto& c : object.components())
    if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) state = group->Apply(state);
  return state;
}

HUSH_REGISTER(CanvasGroup) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  type.Op("SetAlpha", &CanvasGroup::SetAlpha);
  type.Op("SetInteractable", &CanvasGroup::SetInteractable);
  type.Op("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

}  // namespace hush
