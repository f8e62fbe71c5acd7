/*
 * Decides each frame whether the character stands or hunts. Update goes to Idle when it is dead,
 * still waiting to be woken or cannot see its target, and otherwise to Pursue, which turns it and
 * then either walks closer or attacks. Movement goes through Walk, which carries the vertical
 * speed from frame to frame. The target's last position is not remembered, so losing sight of it
 * ends the chase in that same frame.
 */
#include "platform/kit/NpcBrain.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/HealthComponent.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace hush {

namespace {
constexpr float EYE_HEIGHT = 1.6f;
constexpr float GROUND_STICK_SPEED = -2;
}  // namespace

void NpcBrain::Start() {
  _health.Reset(GetComponent<HealthComponent>());
  _controller.Reset(GetComponent<CharacterController>());
  if (target) return;
  // This lookup happens only once. If there is no player yet, the character idles until target is
  // set from elsewhere.
  if (GameObject* player = FindWithTag("Player")) target.Reset(&player->transform());
}

void NpcBrain::Update() {
  const Transform* goal = target.Get();
  if (Dead() || !wait || !goal || !CanSee(*goal)) {
    Idle();
    return;
  }
  _seesTarget = true;
  Pursue(*goal, Time::deltaTime());
}

bool NpcBrain::Dead() const { return _health && _health->isDead(); }

// Within sight range and with nothing solid in between.
bool NpcBrain::CanSee(const Transform& goal) const {
  const Vector3 eyes = transform().position() + Vector3{0, EYE_HEIGHT, 0};
  const Vector3 toGoal = goal.position() + Vector3{0, EYE_HEIGHT * 0.5f, 0} - eyes;
  // The line runs from 1.6 m above this character to 0.8 m above the target, so it is longer than
  // the ground distance. On level ground a target 12 m away measures about 12.03 m and is out of
  // the default sightRange.
  const float distance = toGoal.Magnitude();
  if (distance > sightRange) return false;
  Physics::RaycastAll(eyes, toGoal.Normalized(), _sightHits, distance);
  for (const RaycastHit& hit : _sightHits) {
    if (!hit.transform) continue;
    // The ray starts inside this character and ends inside the target, so the colliders of both
    // must not count as cover.
    if (hit.transform->IsChildOf(transform()) || hit.transform->IsChildOf(goal)) continue;
    return false;
  }
  return true;
}

void NpcBrain::Idle() {
  _seesTarget = false;
  _inRange = false;
  if (animator) animator->SetBool("Walk", false);
  // A zero walk still applies gravity, so an idle character in the air keeps falling. A dead one
  // is no longer moved from here.
  if (_controller && !Dead()) Walk({}, Time::deltaTime());
}

void NpcBrain::Pursue(const Transform& goal, float dt) {
  Vector3 flat = goal.position() - transform().position();
  flat.y = 0;
  FaceTowards(goal.position(), dt);
  _inRange = flat.Magnitude() <= attackRange;
  if (animator) animator->SetBool("Walk", !_inRange);
  if (_inRange) {
    Walk({}, dt);
    TryAttack(goal);
    return;
  }
  // Never step past the edge of the attack range in one frame.
  const float step = Mathf::Min(speed * dt, flat.Magnitude() - attackRange * 0.9f);
  Walk(flat.Normalized() * (dt > 0 ? step / dt : 0), dt);
}

void NpcBrain::FaceTowards(Vector3 point, float dt) {
  Vector3 flat = point - transform().position();
  flat.y = 0;
  // Almost directly above or below the point there is no usable direction to face, so the rotation
  // stays as it is.
  if (flat.SqrMagnitude() < 1e-6f) return;
  const Quaternion goal = Quaternion::LookRotation(flat.Normalized());
  transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), goal, turnSpeed * dt));
}

// With a character controller the body walks under gravity and collides;
// without one it glides on its own height.
void NpcBrain::Walk(Vector3 horizontal, float dt) {
  if (dt <= 0) return;
  if (!_controller) {
    transform().Translate(horizontal * dt);
    return;
  }
  // On the ground the speed is held at a small downward value, so it does not build up while
  // standing and the controller stays pressed down.
  _verticalSpeed = _controller->isGrounded() ? GROUND_STICK_SPEED : _verticalSpeed + gravity * dt;
  _controller->Move((horizontal + Vector3{0, _verticalSpeed, 0}) * dt);
}

void NpcBrain::TryAttack(const Transform& goal) {
  if (Time::time() < _nextAttackTime) return;
  // Leaving the range does not clear this time, so stepping out and back in brings no earlier
  // blow.
  _nextAttackTime = Time::time() + attackRate;
  ++_attacks;
  if (animator) animator->SetTrigger("Attack");
  if (attackSound)
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(attackSound);
  // Only the target object itself is searched, so target must be the one carrying the
  // PlayerAvatar.
  if (auto* avatar = goal.gameObject().GetComponent<PlayerAvatar>()) avatar->ApplyDamage(damage);
}

HUSH_REGISTER(NpcBrain) {
  type.Base<SceneScript>();
  type.Field("wait", &NpcBrain::wait);
  type.Field("sightRange", &NpcBrain::sightRange);
  type.Field("attackRange", &NpcBrain::attackRange);
  type.Field("speed", &NpcBrain::speed);
  type.Field("turnSpeed", &NpcBrain::turnSpeed);
  type.Field("damage", &NpcBrain::damage);
  type.Field("attackRate", &NpcBrain::attackRate);
  type.Field("gravity", &NpcBrain::gravity);
  type.Field("target", &NpcBrain::target);
  type.Field("animator", &NpcBrain::animator);
  type.Field("attackSound", &NpcBrain::attackSound);
  type.Property("seesTarget", &NpcBrain::seesTarget);
  type.Property("inAttackRange", &NpcBrain::inAttackRange);
}

}  // namespace hush
