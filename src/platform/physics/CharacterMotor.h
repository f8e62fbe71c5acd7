#pragma once
// Internal to src/platform/physics: how a character capsule moves through the
// level, built on Bullet sweeps (a collide-and-slide with a step-up pass) and
// a small push out of anything it already overlaps.
//
// One Move: get free of overlaps, rise by the step height, slide sideways,
// come down again (landing on a step or the floor). If the step would land on
// a slope too steep or a ledge too high, it is undone and the move tried flat.
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/BulletQueries.h"
#include "platform/physics/CharacterController.h"

class btConvexShape;

namespace hush {

struct MotorSettings {
  float radius = 0.5f;
  float halfSegment = 0.5f;  // half the distance between the cap centres
  float skin = 0.02f;
  float stepOffset = 0.3f;
  float slopeLimit = 45;
  bool operator==(const MotorSettings&) const = default;
};

struct MotorResult {
  Vector3 position{};  // the capsule's new centre
  CollisionFlags flags = CollisionFlags::None;
  Collider* ground = nullptr;
  Vector3 groundNormal{0, 1, 0};
};

class CharacterMotor {
 public:
  explicit CharacterMotor(BulletWorld& world);
  ~CharacterMotor();

  // Cheap when nothing changed: the capsule shape is only remade when its size does.
  void Configure(const QueryFilter& filter, const MotorSettings& settings);
  MotorResult Move(Vector3 centre, Vector3 motion, bool wasGrounded);

 private:
  struct Cast {
    float travel = 0;  // how far the capsule may go, keeping its skin
    bool hit = false;
    RaycastHit info;
  };
  // Sweeps `length` along the unit `dir`, looking a skin (and `probe`) further without going there.
  Cast Sweep(Vector3 from, Vector3 dir, float length, float probe = 0) const;
  Vector3 Recover(Vector3 centre);
  MotorResult Walk(Vector3 start, Vector3 motion, float step, bool& steepLanding) const;
  // `level`: everything met counts as a wall (after a step-up, when only the landing may climb).
  Vector3 Slide(Vector3 position, Vector3 motion, bool level, CollisionFlags& flags) const;
  // Ground above `highestFoot` is a ledge out of reach, not something to stand on.
  void Land(MotorResult& result, float drop, float highestFoot, bool stepped, bool& steepLanding) const;
  bool Walkable(Vector3 normal) const;
  // The height of the ground one could stand on where the sweep hit, if any.
  std::optional<float> GroundAt(const RaycastHit& hit) const;

  BulletQueries _queries;
  QueryFilter _filter;
  MotorSettings _settings;
  bool _configured = false;
  std::unique_ptr<btConvexShape> _shape;
  float _minGroundUp = 0;                 // cos(slopeLimit): the least upward normal one can stand on
  std::vector<OverlapContact> _contacts;  // reused by every push-out
};

}  // namespace hush
