#pragma once
// FigurePoser: how a greybox figure (a resident's capsule body, a dog's box)
// shows what its animation is doing, without a skeleton. The pose comes from
// the name of the clip its Animator state (or Animation) plays, falling back
// to the state's name: "walk" bobs and leans, "run" more so, "dead" lies it
// down, "eat" bends it, "sit" lowers it, "bark" or "yell" makes it hop. Hand
// IK goals with weight raise an arm towards the goal; a look-at with weight
// turns the figure's head part (its "Head" bone) towards the target. The pose is a transform
// in the figure's own space, about its feet, that the renderer puts between
// the figure's object and the renderers below it.
#include <string_view>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace hush {

class Animation;
class Animator;
class Component;
class Transform;

enum class FigureAction { Idle, Walk, Run, LieDown, Bend, Sit, Shout };

struct FigurePose {
  struct Arm {
    Vector3 shoulder, hand;  // world space
    float thickness = 0.1f;
  };
  struct Head {
    const Transform* bone = nullptr;         // the renderers at and below it turn
    Matrix4x4 turn = Matrix4x4::Identity();  // world space, applied after the figure's pose
  };
  FigureAction action = FigureAction::Idle;
  Matrix4x4 offset = Matrix4x4::Identity();  // figure space, applied before the figure's own transform
  std::vector<Arm> arms;
  Head head;
};

class FigurePoser {
 public:
  // The action a clip or state name stands for; the clip name wins when it says anything.
  static FigureAction ActionFor(std::string_view clipName, std::string_view stateName);
  // The pose at `phase` (cycles of the clip played so far) for a figure whose
  // renderers fill `body` (in the figure's own space).
  static Matrix4x4 Offset(FigureAction action, float phase, const Bounds& body);

  // The whole pose of the figure an Animator or Animation drives; `body` as above.
  static FigurePose Pose(const Animator& animator, const Bounds& body);
  static FigurePose Pose(const Animation& animation, const Bounds& body);
  // The driver of the figure a renderer's object belongs to: the nearest
  // live Animator that has a controller, or Animation that plays, on it or above it.
  static const Component* DriverOf(const Component& renderer);
  static FigurePose PoseOf(const Component& driver, const Bounds& body);

 private:
  static void AddArms(const Animator& animator, const Bounds& body, FigurePose& pose);
  static void TurnHead(const Animator& animator, FigurePose& pose);
};

}  // namespace hush
