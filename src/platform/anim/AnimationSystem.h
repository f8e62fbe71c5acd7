#pragma once
// AnimationSystem: the frame's animation pass, after Update and before
// LateUpdate. Each live Animator advances by scaled time and takes its due
// transitions; then the scripts on its object get OnAnimatorMove (a script
// that overrides it moves the body itself, otherwise the animator's root
// motion is applied) and OnAnimatorIK for every layer with an IK pass.
// Clip players (Animation) advance here too.
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace hush {

class Animation;
class Animator;
class SceneScript;

class AnimationSystem final : public EngineSystem {
 public:
  void Animate() override;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(Animation& animation);
  void Remove(Animation& animation);
  int animatorCount() const;

 private:
  void Run(Animator& animator, float dt);
  template <class T> static void Compact(std::vector<T*>& list, bool& dirty);

  // Enable order; a slot is cleared when its component leaves mid-pass and
  // the list compacted afterwards.
  std::vector<Animator*> _animators;
  std::vector<Animation*> _animations;
  std::vector<SceneScript*> _scripts;  // the animator's scripts, reused
  bool _animatorsDirty = false;
  bool _animationsDirty = false;
};

}  // namespace hush
