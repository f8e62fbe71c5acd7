/*
 * Turns what an Animator or Animation is playing into a figure pose: a body offset, raised arms
 * and a head turn. DriverOf finds the component that drives a renderer, and PoseOf hands it to the
 * matching Pose overload. Pose maps the clip or state name to an action through ActionFor, and
 * Offset makes that action a matrix. For an Animator, AddArms and TurnHead follow; both read the
 * offset, so it has to be set before they run. Nothing is kept between calls.
 */
#include "app/desktop/FigurePoser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace hush {
namespace {

// Words are in lower case, because Words lowers the names they are compared with.
struct Keyword {
  const char* word;
  FigureAction action;
};

// Checked in order: a dead dog that was walking lies down.
constexpr std::array<Keyword, 22> KEYWORDS{
    {{"dead", FigureAction::LieDown},  {"death", FigureAction::LieDown}, {"die", FigureAction::LieDown},
     {"sleep", FigureAction::LieDown}, {"lie", FigureAction::LieDown},   {"lying", FigureAction::LieDown},
     {"faint", FigureAction::LieDown}, {"run", FigureAction::Run},       {"walk", FigureAction::Walk},
     {"eat", FigureAction::Bend},      {"drink", FigureAction::Bend},    {"pee", FigureAction::Bend},
     {"flighty", FigureAction::Bend},  {"sit", FigureAction::Sit},       {"happy", FigureAction::Sit},
     {"bark", FigureAction::Shout},    {"yell", FigureAction::Shout},    {"shout", FigureAction::Shout},
     {"scream", FigureAction::Shout},  {"meow", FigureAction::Shout},    {"jump", FigureAction::Shout},
     {"attack", FigureAction::Shout}}};

// "DogBarking_loop" -> dog, barking, loop: a keyword must start a word, so
// "position" is no "sit" and "beat" no "eat".
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  // Zero is neither a letter nor lower case, so the first character can't be taken for a word
  // break.
  char previous = 0;
  for (const char c : name) {
    const bool letter = std::isalpha(static_cast<unsigned char>(c));
    // A capital splits only after a lower-case letter: the B in "DogBarking" starts a word, while
    // a run of capitals stays together.
    const bool startsWord =
        std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(previous));
    // Digits and punctuation end a word too, so "walk2" gives "walk". The exchange moves the word
    // out and leaves an empty one to fill.
    if ((!letter || startsWord) && !word.empty()) words.push_back(std::exchange(word, {}));
    if (letter) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    previous = c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Matches by prefix, so "walking" counts as "walk". Keywords form the outer loop, so table order
// beats word order: "WalkDead" gives LieDown. With no match `out` is left untouched, which
// ActionFor relies on.
bool Says(std::string_view name, FigureAction& out) {
  const std::vector<std::string> words = Words(name);
  for (const Keyword& k : KEYWORDS)
    for (const std::string& w : words)
      if (w.rfind(k.word, 0) == 0) {
        out = k.action;
        return true;
      }
  return false;
}

// Rotation about the X axis through the feet: positive tips the top forward (+Z).
Matrix4x4 LeanAboutFeet(float degrees, Vector3 feet) {
  // Read from right to left: the feet move to the origin, the rotation happens there, and the feet
  // move back.
  return Matrix4x4::Translate(feet) * Matrix4x4::Rotate(Quaternion::Euler(degrees, 0, 0)) * Matrix4x4::Translate(-feet);
}

constexpr float MAX_HEAD_TURN = 80;  // degrees

// Runs from 0 up to 1 and back `perCycle` times a cycle, starting at 0. With 2 per cycle it peaks
// at phases 0.25 and 0.75; whole counts repeat smoothly when the phase passes 1.
float Wave(float phase, float perCycle) { return 0.5f - 0.5f * std::cos(2 * Mathf::PI * phase * perCycle); }

}  // namespace

FigureAction FigurePoser::ActionFor(std::string_view clipName, std::string_view stateName) {
  FigureAction action = FigureAction::Idle;
  if (Says(clipName, action)) return action;
  // The result can be ignored: without a match the action is still Idle.
  Says(stateName, action);
  return action;
}

Matrix4x4 FigurePoser::Offset(FigureAction action, float phase, const Bounds& body) {
  // The floor keeps a flat or empty body from having zero height.
  const float height = std::max(body.size().y, 0.01f);
  const Vector3 feet{body.center.x, body.min().y, body.center.z};
  switch (action) {
    case FigureAction::Walk:  // two steps a cycle, a bob on each
      // The lean applies first, then the lift. A body 1.8 high rises at most 0.054.
      return Matrix4x4::Translate({0, 0.03f * height * Wave(phase, 2), 0}) * LeanAboutFeet(5, feet);
    case FigureAction::Run:
      return Matrix4x4::Translate({0, 0.06f * height * Wave(phase, 2), 0}) * LeanAboutFeet(12, feet);
    case FigureAction::Bend:
      return LeanAboutFeet(25 + 5 * Wave(phase, 1), feet);
    case FigureAction::Sit:
      // Scaling about the feet lowers the top to 60% of its height while the soles stay on the
      // floor.
      return Matrix4x4::Translate(feet) * Matrix4x4::Scale({1, 0.6f, 1}) * Matrix4x4::Translate(-feet);
    case FigureAction::Shout:
      return Matrix4x4::Translate({0, 0.05f * height * Wave(phase, 3), 0});
    case FigureAction::LieDown: {
      // An animal, longer than it is tall, rolls onto its side and rests on the floor.
      if (body.size().z > height) {
        const Matrix4x4 roll =
            Matrix4x4::Translate(feet) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90)) * Matrix4x4::Translate(-feet);
        // After the roll, half the width lies below foot level: a body 0.4 wide spans -0.2 to 0.2,
        // and lifting it by 0.2 puts its lower side on the floor.
        return Matrix4x4::Translate({0, body.size().x * 0.5f, 0}) * roll;
      }
      // Falls on its back: the top goes backwards, then the body is lifted to rest on the floor.
      const Matrix4x4 fall = LeanAboutFeet(-90, feet);
      // Negative when the back is behind the feet. For a body 0.5 deep it is -0.25; the fall turns
      // that into 0.25 below the floor, so the lift is its negation.
      const float back = body.min().z - feet.z;  // how far the back reaches behind the feet
      return Matrix4x4::Translate({0, -back, 0}) * fall;
    }
    case FigureAction::Idle:
    default:  // breathing
      return Matrix4x4::Translate(feet) * Matrix4x4::Scale({1, 1 + 0.01f * Wave(phase, 1), 1}) *
             Matrix4x4::Translate(-feet);
  }
}

// An inert Animator yields the neutral pose: Idle, no offset, no arms and no head turn.
FigurePose FigurePoser::Pose(const Animator& animator, const Bounds& body) {
  FigurePose pose;
  if (animator.isInert()) return pose;
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  std::string_view clip, state;
  if (const auto& controller = animator.controller; controller && !controller->layers().empty()) {
    const AnimatorLayer& layer = controller->layers().front();
    // Only the first layer decides the action. A negative index leaves both names empty, which
    // ends up as Idle.
    const int index = layer.FindStateByHash(info.shortNameHash);
    if (index >= 0) {
      clip = layer.states[static_cast<size_t>(index)].clip;
      state = layer.states[static_cast<size_t>(index)].name;
    }
  }
  pose.action = ActionFor(clip, state);
  pose.offset = Offset(pose.action, info.normalizedTime, body);
  AddArms(animator, body, pose);
  TurnHead(animator, pose);
  return pose;
}

FigurePose FigurePoser::Pose(const Animation& animation, const Bounds& body) {
  FigurePose pose;
  const std::string clip = animation.currentClip();
  if (clip.empty()) return pose;
  const float length = animation.clipLength(clip);
  // A clip without length holds phase 0 instead of dividing by zero.
  const float phase = length > 0 ? animation.ClipTime(clip) / length : 0;
  pose.action = ActionFor(clip, {});
  pose.offset = Offset(pose.action, phase, body);
  return pose;
}

// An arm hangs from the shoulder and swings towards the goal by the goal's weight.
void FigurePoser::AddArms(const Animator& animator, const Bounds& body, FigurePose& pose) {
  // The offset applies in figure space before the world transform, so the shoulders follow a
  // leaning or lying body.
  const Matrix4x4 toWorld = animator.transform().localToWorldMatrix() * pose.offset;
  const float height = body.size().y;
  const float width = std::max(body.size().x, 0.05f);
  for (const auto& [goal, side] :
       {std::pair{AvatarIKGoal::LeftHand, -1.0f}, std::pair{AvatarIKGoal::RightHand, 1.0f}}) {
    const float weight = Mathf::Clamp01(animator.GetIKPositionWeight(goal));
    if (weight <= 0) continue;
    // For a body 2 high and 0.5 wide, with its base at 0, the shoulders sit 0.25 to each side at
    // height 1.6, and the resting hand hangs at 0.8.
    const Vector3 shoulderLocal{body.center.x + side * 0.5f * width, body.min().y + 0.8f * height, body.center.z};
    const Vector3 shoulder = toWorld.MultiplyPoint3x4(shoulderLocal);
    const Vector3 rest = toWorld.MultiplyPoint3x4(shoulderLocal - Vector3{0, 0.4f * height, 0});
    const Vector3 hand = Vector3::Lerp(rest, animator.GetIKPosition(goal), weight);
    // Thickness follows the width up to a cap: 0.06 for a body 0.2 wide, 0.12 from 0.4 upwards.
    pose.arms.push_back({shoulder, hand, std::min(0.12f, 0.3f * width)});
  }
}

// The head turns about its own centre from the way the body faces towards the
// target, as far as the look's weight says, and never further round than a
// neck allows.
void FigurePoser::TurnHead(const Animator& animator, FigurePose& pose) {
  const LookAtState& look = animator.lookAt();
  const float weight = Mathf::Clamp01(look.weight * look.headWeight);
  const Transform* bone = animator.GetBoneTransform(HumanBodyBones::Head);
  if (weight <= 0 || !bone) return;
  const Matrix4x4 figureWorld = animator.transform().localToWorldMatrix();
  // The offset is in figure space but the bone position is in world space. Wrapping the offset
  // between the world matrix and its inverse lets it move the world point, giving the head's
  // centre after the pose.
  const Vector3 pivot = (figureWorld * pose.offset * figureWorld.Inverse()).MultiplyPoint3x4(bone->position());
  const Vector3 toTarget = look.position - pivot;
  // A target within about a thousandth of a unit of the pivot gives no usable direction.
  if (toTarget.SqrMagnitude() < 1e-6f) return;
  const Quaternion facing = animator.transform().rotation();
  // The world rotation that carries the body's facing onto the direction of the target.
  const Quaternion full = Quaternion::LookRotation(toTarget.Normalized()) * facing.Inverse();
  // The limit comes before the weight: a target 120 degrees round at weight 0.5 is cut to 80, then
  // turned by 40.
  const Quaternion reachable = Quaternion::RotateTowards(Quaternion::Identity(), full, MAX_HEAD_TURN);
  const Quaternion turn = Quaternion::Slerp(Quaternion::Identity(), reachable, weight);
  pose.head = {bone, Matrix4x4::Translate(pivot) * Matrix4x4::Rotate(turn) * Matrix4x4::Translate(-pivot)};
}

// Walks from the renderer's own object up to the root. A disabled, inert or stopped driver is
// passed over and the search goes on; on one object an Animator wins over an Animation. Null means
// nothing drives the renderer.
const Component* FigurePoser::DriverOf(const Component& renderer) {
  for (const Transform* t = &renderer.transform(); t; t = t->parent()) {
    const GameObject& object = t->gameObject();
    if (const Animator* animator = object.GetComponent<Animator>();
        animator && animator->isActiveAndEnabled() && !animator->isInert())
      return animator;
    if (const Animation* animation = object.GetComponent<Animation>();
        animation && animation->isActiveAndEnabled() && animation->isPlaying())
      return animation;
  }
  return nullptr;
}

// A component of another type gets the neutral pose.
FigurePose FigurePoser::PoseOf(const Component& driver, const Bounds& body) {
  if (const auto* animator = dynamic_cast<const Animator*>(&driver)) return Pose(*animator, body);
  if (const auto* animation = dynamic_cast<const Animation*>(&driver)) return Pose(*animation, body);
  return {};
}

}  // namespace hush
