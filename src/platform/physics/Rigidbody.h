#pragma once
// Rigidbody: makes an object move under physics. Its shape is every collider
// on the object and its children (triggers aside). A dynamic body is pushed
// by gravity, forces and contacts and writes its pose back to the Transform
// each physics step; a kinematic one follows its Transform (or MovePosition /
// MoveRotation, which also carry what rests on it).
#include <optional>

#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hush {

class PhysicsWorld;
struct BodyRecord;

enum class ForceMode {
  Force,           // mass * distance / time^2, spread over the next step
  Acceleration,    // like Force, but the same for every mass
  Impulse,         // mass * distance / time, at once
  VelocityChange,  // like Impulse, but the same for every mass
};

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  void SetVelocity(Vector3 velocity);
  void SetAngularVelocity(Vector3 radiansPerSecond);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // A push away from `position` fading to nothing at `radius`; `upwardsModifier`
  // lifts the apparent centre of the blast so things tumble upwards.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // Moves the body there during the next physics step.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  void Sleep();
  void WakeUp();

  // --- queries ---------------------------------------------------------------
  Vector3 velocity() const;
  Vector3 angularVelocity() const;  // radians per second
  bool IsSleeping() const;
  // The body's pose in the simulation. A Transform moved since the last step
  // counts at once; a MovePosition only once the step has carried it out.
  Vector3 position() const;
  Quaternion rotation() const;

  // --- scene-set fields ------------------------------------------------------
  float mass = 1;
  float drag = 0;             // slows movement: about drag * speed per second
  float angularDrag = 0.05f;  // slows spinning the same way
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

 private:
  friend class BulletWorld;
  friend struct BodyRecord;
  // The Bullet body with this component's current mass and settings, or null.
  BodyRecord* Ready();
  void Wake() const;

  PhysicsWorld* _world = nullptr;
  BodyRecord* _record = nullptr;
  // Kept while there is no Bullet body (disabled, inactive) and handed over when it is made.
  Vector3 _velocity{};
  Vector3 _angularVelocity{};
  std::optional<Vector3> _movePosition;
  std::optional<Quaternion> _moveRotation;
};

}  // namespace hush
