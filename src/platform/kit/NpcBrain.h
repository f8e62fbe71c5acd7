#pragma once
// NpcBrain: a hostile character's mind (the killer, the zombie). While `wait`
// is false it is blind: it stands where it is whatever the player does. Once
// `wait` is true it sees the player within sightRange, walks straight at them,
// turns to face them and strikes the PlayerAvatar every attackRate seconds
// while within attackRange. A knocked-out character (its HealthComponent
// dead) thinks no more.
#include <memory>
#include <vector>

#include "platform/engine/SceneScript.h"
#include "platform/physics/RaycastHit.h"

namespace hush {

class Animator;
class AudioClip;
class CharacterController;
class HealthComponent;
class PlayerAvatar;

class NpcBrain : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- queries -----------------------------------------------------------------
  bool seesTarget() const { return _seesTarget; }
  bool inAttackRange() const { return _inRange; }
  int attacksMade() const { return _attacks; }

  // --- scene-set fields ----------------------------------------------------------
  bool wait = false;  // false: blind; true: sees, pursues and attacks
  float sightRange = 12;
  float attackRange = 1.5f;
  float speed = 2.5f;     // m/s
  float turnSpeed = 360;  // degrees per second
  float damage = 10;
  float attackRate = 1.2f;  // seconds between blows
  float gravity = -20;      // used with a CharacterController
  Ref<Transform> target;    // the player when empty
  Ref<Animator> animator;   // "Walk" bool and "Attack" trigger, when set
  std::shared_ptr<AudioClip> attackSound;

 private:
  bool Dead() const;
  bool CanSee(const Transform& goal) const;
  void Idle();
  void Pursue(const Transform& goal, float dt);
  void FaceTowards(Vector3 point, float dt);
  void Walk(Vector3 horizontal, float dt);
  void TryAttack(const Transform& goal);

  Ref<HealthComponent> _health;
  Ref<CharacterController> _controller;
  float _verticalSpeed = 0;
  float _nextAttackTime = 0;
  int _attacks = 0;
  bool _seesTarget = false;
  bool _inRange = false;
  mutable std::vector<RaycastHit> _sightHits;  // kept: the brain looks every frame
};

}  // namespace hush
