/*
 * Advances the registered animators and clip players once per frame, and gives scene scripts their
 * turn after each animator. Components enter and leave through Add and Remove, possibly from
 * inside a script's hook while Animate is looping. Removal therefore only blanks a slot, and the
 * lists are compacted once both loops are done.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/SceneScript.h"
#include "platform/engine/Time.h"

namespace hush {
namespace {

template <class T> void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Blanks the entry instead of erasing it, because erasing would shift later entries under a
// running loop and make it skip one.
template <class T> void ClearSlot(std::vector<T*>& list, T& item, bool& dirty) {
  auto it = std::find(list.begin(), list.end(), &item);
  if (it == list.end()) return;
  *it = nullptr;
  dirty = true;
}

}  // namespace

void AnimationSystem::Add(Animator& animator) { AddOnce(_animators, animator); }
void AnimationSystem::Remove(Animator& animator) { ClearSlot(_animators, animator, _animatorsDirty); }
void AnimationSystem::Add(Animation& animation) { AddOnce(_animations, animation); }
void AnimationSystem::Remove(Animation& animation) { ClearSlot(_animations, animation, _animationsDirty); }

int AnimationSystem::animatorCount() const {
  return static_cast<int>(std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

template <class T> void AnimationSystem::Compact(std::vector<T*>& list, bool& dirty) {
  if (!dirty) return;
  std::erase(list, nullptr);
  dirty = false;
}

void AnimationSystem::Animate() {
  const float dt = Time::deltaTime();
  // The count is fixed before the loop, so an animator added by a hook waits for the next frame.
  // Indexing also survives the reallocation that push_back may cause, where an iterator would not.
  const size_t animators = _animators.size();
  for (size_t i = 0; i < animators; ++i)
    if (Animator* a = _animators[i]) Run(*a, dt);
  // Counted after the animators have run, so an Animation that a script enabled during their loop
  // still advances this frame.
  const size_t animations = _animations.size();
  for (size_t i = 0; i < animations; ++i)
    if (Animation* a = _animations[i]) a->Advance(dt);
  Compact(_animators, _animatorsDirty);
  Compact(_animations, _animationsDirty);
}

// Scripts may switch the animator or each other off from inside their hooks,
// so liveness is checked before every call.
void AnimationSystem::Run(Animator& animator, float dt) {
  animator.Advance(dt);
  if (animator.isInert()) return;
  // Kept between animators and frames, so animating allocates nothing.
  std::vector<SceneScript*>& scripts = _scripts;
  scripts.clear();
  for (const auto& c : animator.gameObject().components())
    if (auto* s = dynamic_cast<SceneScript*>(c.get()); s && !c->destroyPending()) scripts.push_back(s);
  bool moved = false;
  // The |= does not short-circuit: each script still active gets its move hook even after another
  // has returned true. One true is enough to suppress the built-in root motion below.
  for (SceneScript* s : scripts)
    if (s->isActiveAndEnabled() && animator.isActiveAndEnabled()) moved |= s->HandleAnimatorMove();
  if (!animator.isActiveAndEnabled()) return;
  if (!moved && animator.applyRootMotion) animator.ApplyBuiltinRootMotion();
  // Root motion is settled before this point, so the IK hooks run after the frame's movement,
  // layer by layer.
  for (int layer = 0; layer < animator.layerCount(); ++layer) {
    if (!animator.HasIKPass(layer)) continue;
    for (SceneScript* s : scripts)
      if (s->isActiveAndEnabled() && animator.isActiveAndEnabled()) s->OnAnimatorIK(layer);
  }
}

}  // namespace hush
