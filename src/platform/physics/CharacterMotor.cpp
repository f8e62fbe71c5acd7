#include "platform/physics/CharacterMotor.h"

#include "platform/physics/BulletConvert.h"

namespace hush {
namespace {

constexpr int MAX_SLIDES = 4;
constexpr int MAX_RECOVERY = 4;
constexpr float TINY = 1e-5f;
constexpr float RECOVERY_TOLERANCE = 1e-4f;
// A ledge is checked by a short ray just past the contact, into the surface.
constexpr float LEDGE_INSET = 0.02f;
constexpr float LEDGE_RISE = 0.05f;
// A surface facing down more than this is a ceiling.
constexpr float CEILING = -0.1f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

CharacterMotor::CharacterMotor(BulletWorld& world) : _queries(world) {}

CharacterMotor::~CharacterMotor() = default;

void CharacterMotor::Configure(const QueryFilter& filter, const MotorSettings& settings) {
  _filter = filter;
  _filter.skipStartInside = false;
  _filter.solidOnly = true;
  _filter.triggers = QueryTriggers::Ignore;
  if (_configured && settings == _settings) return;
  if (!_configured || settings.radius != _settings.radius || settings.halfSegment != _settings.halfSegment)
    _shape = MakeCapsule(settings.radius, settings.halfSegment);
  _settings = settings;
  _minGroundUp = Mathf::Cos(Mathf::Clamp(settings.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - TINY;
  _configured = true;
}

MotorResult CharacterMotor::Move(Vector3 centre, Vector3 motion, bool wasGrounded) {
  const Vector3 freed = Recover(centre);
  // What the push-out already did along the motion (a lift floor rising into
  // us) is not done twice.
  const Vector3 pushed = freed - centre;
  const float along = Vector3::Dot(pushed, motion.Normalized());
  if (along > 0) motion -= motion.Normalized() * Mathf::Min(along, motion.Magnitude());

  // Steps are climbed only from the ground, not grabbed in mid-air.
  const bool walking = Flat(motion).SqrMagnitude() > TINY * TINY;
  const float step = wasGrounded && walking ? Mathf::Max(0.0f, _settings.stepOffset) : 0.0f;
  bool steepLanding = false;
  MotorResult result = Walk(freed, motion, step, steepLanding);
  if (steepLanding) result = Walk(freed, motion, 0, steepLanding);
  return result;
}

CharacterMotor::Cast CharacterMotor::Sweep(Vector3 from, Vector3 dir, float length, float probe) const {
  Cast cast;
  cast.travel = length;
  if (length + probe <= TINY || dir == Vector3::zero()) return cast;
  RaycastHit hit;
  // Looking one skin further keeps the skin even when a surface lies just past the end of the move.
  const float reach = length + _settings.skin + probe;
  if (!_queries.Sweep(*_shape, from, from + dir * reach, Quaternion::Identity(), _filter, hit)) return cast;
  cast.hit = true;
  cast.info = hit;
  cast.travel = Mathf::Clamp(hit.distance - _settings.skin, 0.0f, length);
  return cast;
}

Vector3 CharacterMotor::Recover(Vector3 centre) {
  for (int i = 0; i < MAX_RECOVERY; ++i) {
    _queries.Overlaps(*_shape, ToBt(centre, Quaternion::Identity()), _filter, RECOVERY_TOLERANCE, _contacts);
    if (_contacts.empty()) break;
    Vector3 push{};
    for (const OverlapContact& c : _contacts) push += c.normal * c.depth;
    centre += push;
  }
  return centre;
}

MotorResult CharacterMotor::Walk(Vector3 start, Vector3 motion, float step, bool& steepLanding) const {
  MotorResult r;
  r.position = start;
  const float upward = Mathf::Max(motion.y, 0.0f);
  float climbed = 0;
  if (step + upward > 0) {
    const Cast up = Sweep(r.position, Vector3::up(), step + upward);
    climbed = up.travel;
    r.position.y += climbed;
    if (up.hit && upward > 0) r.flags |= CollisionFlags::Above;
  }
  r.position = Slide(r.position, Flat(motion), step > 0, r.flags);
  const float drop = Mathf::Max(0.0f, climbed - upward) + Mathf::Max(-motion.y, 0.0f);
  const float foot = start.y - _settings.halfSegment - _settings.radius;
  const float highestFoot = foot + upward + Mathf::Max(0.0f, _settings.stepOffset) + _settings.skin;
  Land(r, drop, highestFoot, step > 0, steepLanding);
  return r;
}

Vector3 CharacterMotor::Slide(Vector3 position, Vector3 motion, bool level, CollisionFlags& flags) const {
  Vector3 remaining = motion;
  for (int i = 0; i < MAX_SLIDES && remaining.SqrMagnitude() > TINY * TINY; ++i) {
    const Vector3 dir = remaining.Normalized();
    const Cast cast = Sweep(position, dir, remaining.Magnitude());
    position += dir * cast.travel;
    if (!cast.hit) break;
    Vector3 left = remaining - dir * cast.travel;
    const Vector3 n = cast.info.normal;
    if (!level && Walkable(n)) {
      remaining = Vector3::ProjectOnPlane(left, n);  // up a gentle slope or over a low edge
      continue;
    }
    flags |= n.y < CEILING ? CollisionFlags::Above : CollisionFlags::Sides;
    // A wall or a slope too steep: slide along it level, never up it.
    const Vector3 wall = Flat(n).Normalized();
    if (wall == Vector3::zero()) break;
    left = Flat(left);
    const float into = Vector3::Dot(left, wall);
    if (into < 0) left -= wall * into;
    remaining = left;
  }
  return position;
}

void CharacterMotor::Land(MotorResult& r, float drop, float highestFoot, bool stepped, bool& steepLanding) const {
  // Look a little further than the drop, so resting on the floor keeps
  // counting as grounded even when the caller adds no gravity this frame.
  const float probe = Mathf::Max(_settings.skin, 0.005f);
  float remaining = drop;
  for (int i = 0; i < MAX_SLIDES; ++i) {
    const Cast cast = Sweep(r.position, Vector3::down(), remaining, probe);
    if (!cast.hit) {
      r.position.y -= remaining;
      return;
    }
    const float travel = Mathf::Min(cast.travel, remaining);
    r.position.y -= travel;
    remaining -= travel;
    const RaycastHit& hit = cast.info;
    const std::optional<float> ground = GroundAt(hit);
    if (ground && *ground <= highestFoot) {
      r.flags |= CollisionFlags::Below;
      r.ground = hit.collider;
      r.groundNormal = hit.normal;
      return;
    }
    if (stepped) {
      steepLanding = true;  // the step would put us on a slope we may not climb
      return;
    }
    // Too steep to stand on: the rest of the fall slides down it.
    r.flags |= CollisionFlags::Sides;
    const Vector3 slide = Vector3::ProjectOnPlane(Vector3::down() * remaining, hit.normal);
    const Cast along = Sweep(r.position, slide.Normalized(), slide.Magnitude());
    r.position += slide.Normalized() * along.travel;
    remaining = 0;
  }
}

bool CharacterMotor::Walkable(Vector3 normal) const { return normal.y >= _minGroundUp && normal.y > 0; }

// The capsule's round bottom meets the edge of a step with a slanted contact;
// what counts there is the surface just past the edge, found by a short ray.
std::optional<float> CharacterMotor::GroundAt(const RaycastHit& hit) const {
  if (Walkable(hit.normal)) return hit.point.y;
  const Vector3 into = -Flat(hit.normal).Normalized();
  const Vector3 top = hit.point + into * LEDGE_INSET + Vector3::up() * LEDGE_RISE;
  QueryFilter rayFilter = _filter;
  rayFilter.skipStartInside = true;
  RaycastHit below;
  if (!_queries.Ray(top, top + Vector3::down() * (2 * LEDGE_RISE), rayFilter, below)) return std::nullopt;
  if (!Walkable(below.normal) || below.point.y < hit.point.y - LEDGE_RISE) return std::nullopt;
  return below.point.y;
}

}  // namespace hush
