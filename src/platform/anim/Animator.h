#pragma once
// Animator: runs an AnimatorController on an object. Game code sets its
// parameters (bools, triggers, floats, ints, by name or hash), and each frame
// the AnimationSystem advances the layers' states, takes the transitions whose
// conditions hold (consuming the triggers they test), moves the body by the
// states' root motion and gives scripts their IK pass. There is no skeleton:
// the renderer reads the state, the IK goals and the look-at target to pose a
// figure. Without a controller the animator is inert.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hush {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
// The bones a greybox figure has: parts below the animator named after them.
enum class HumanBodyBones { Head };

struct IKGoalState {
  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
  float positionWeight = 0;
  float rotationWeight = 0;
};

struct LookAtState {
  Vector3 position;
  float weight = 0, bodyWeight = 0, headWeight = 1, eyesWeight = 0, clampWeight = 0.5f;
};

class Animator : public Component {
 public:
  // --- scene fields ----------------------------------------------------------
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  bool applyRootMotion = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // CRC-32 of the name, the id parameters and states are known by.
  static int StringToHash(std::string_view name);

  // --- parameters --------------------------------------------------------------
  void SetBool(std::string_view name, bool value);
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int hash) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int hash);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int hash) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int hash) const;

  // --- states --------------------------------------------------------------------
  int layerCount() const;
  int GetLayerIndex(std::string_view layerName) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a transition leads to; empty info when not in a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // Jumps to the state at once; layer -1 means the first layer that has it.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  void CrossFade(std::string_view stateName, float durationSeconds, int layer = -1);
  // "Walk": the name of the state layer 0 is in (for traces and dumps).
  std::string currentStateName() const;
  bool isInert() const {
    BindIfChanged();
    return !_bound;
  }

  // --- root motion ----------------------------------------------------------------
  // This frame's motion of the body in world space (read them in OnAnimatorMove).
  Vector3 deltaPosition() const { return _deltaPosition; }
  Quaternion deltaRotation() const { return _deltaRotation; }
  void ApplyBuiltinRootMotion();

  // --- IK (set in OnAnimatorIK; the renderer reads them back) -------------------
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  void SetIKPosition(AvatarIKGoal goal, Vector3 position);
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                       float clampWeight = 0.5f);
  void SetLookAtPosition(Vector3 position) { _lookAt.position = position; }
  const LookAtState& lookAt() const { return _lookAt; }
  // The figure's part named after the bone ("Head") below the animator, or null.
  Transform* GetBoneTransform(HumanBodyBones bone) const;

  // --- animation system internals ---------------------------------------------------
  // Advances every layer by `dt` seconds of scaled time and takes due transitions.
  void Advance(float dt);
  bool HasIKPass(int layer) const;

  // The op form of Play, for scenes and the runner.
  void PlayState(std::string stateName) { Play(stateName); }
  void SetTriggerNamed(std::string name) { SetTrigger(name); }
  void ResetTriggerNamed(std::string name) { ResetTrigger(name); }

 private:
  struct LayerState {
    int state = 0;
    float time = 0;  // normalized
    int next = -1;   // the state a transition leads to
    float nextTime = 0;
    float elapsed = 0;
    float duration = 0;
  };

  // The controller field may be changed at any time; the state follows it lazily.
  void BindIfChanged() const;
  int Parameter(std::string_view name) const;
  int Parameter(int hash) const;
  void Set(int index, float value);
  float Get(int index) const;
  bool Holds(const AnimatorCondition& c) const;
  bool ExitTimeReached(const AnimatorLayer& layer, const LayerState& s, float before,
                       const AnimatorTransition& t) const;
  float Step(const AnimatorState& state, float time, float dt) const;
  void AdvanceLayer(int index, float dt);
  bool TryTransitions(int index, float before);
  void Begin(int layerIndex, int state, float duration, float normalizedTime);
  void ComputeRootMotion(float dt);
  AnimatorStateInfo Info(int layer, int state, float time) const;
  const AnimatorLayer* Layer(int index) const;
  const IKGoalState& Goal(AvatarIKGoal goal) const { return _goals[static_cast<size_t>(goal)]; }
  IKGoalState& Goal(AvatarIKGoal goal) { return _goals[static_cast<size_t>(goal)]; }

  mutable std::shared_ptr<const AnimatorController> _bound;
  mutable std::vector<float> _values;  // per controller parameter; bools and triggers as 0 / 1
  mutable std::vector<LayerState> _layers;
  mutable std::unordered_set<std::string> _warnedParameters;
  Vector3 _deltaPosition;
  Quaternion _deltaRotation = Quaternion::Identity();
  std::array<IKGoalState, 4> _goals{};
  LookAtState _lookAt;
};

}  // namespace hush
