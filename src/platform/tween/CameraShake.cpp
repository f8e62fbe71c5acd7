/*
 * Moves a transform by summed noise offsets around a saved rest pose. Shake and StartShake append
 * an entry through Add, and LateUpdate then advances the entries, drops the finished ones and
 * writes rest pose plus offsets. The rest pose is only meaningful while the list holds entries, so
 * the code that empties the list also restores it.
 */
#include "platform/tween/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace hush {

namespace {

// A pseudo-random gradient in -1..1 for each integer lattice point.
float Gradient(int32_t lattice) {
  // The multiplies and shifts scatter neighbouring integers, and the low 16 bits then map 0 to -1
  // and 65535 to 1.
  uint32_t h = static_cast<uint32_t>(lattice) * 0x9E3779B1u;
  h ^= h >> 15;
  h *= 0x85EBCA77u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

// One-dimensional gradient (Perlin) noise in about -1..1: smooth, and zero at
// every integer, so a shake starts and flows without jumps.
float Noise(float x) {
  const float cell = std::floor(x);
  const int32_t i = static_cast<int32_t>(cell);
  const float f = x - cell;
  // This quintic has zero slope at 0 and 1, so neighbouring cells join without a kink; at f = 0.5
  // it gives 0.5.
  const float fade = f * f * f * (f * (f * 6 - 15) + 10);
  const float a = Gradient(i) * f;
  const float b = Gradient(i + 1) * (f - 1);
  // Midway between opposite gradients of size 1 the blend only reaches 0.5, hence the doubling.
  return 2.0f * Mathf::LerpUnclamped(a, b, fade);
}

}  // namespace

// --- operations --------------------------------------------------------------------

void CameraShake::Shake(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
  Add({.magnitude = magnitude, .roughness = roughness, .fadeInTime = fadeInTime, .fadeOutTime = fadeOutTime});
}

void CameraShake::StartShake(float magnitude, float roughness, float fadeInTime) {
  Add({.magnitude = magnitude, .roughness = roughness, .fadeInTime = fadeInTime, .sustain = true});
}

void CameraShake::StopShake(float fadeOutTime) {
  // A shake stopped during its fade-in fades from its current level: at fade 0.5 with fadeOutTime
  // 2 it is gone after one second.
  for (Instance& shake : _shakes)
    if (shake.sustain) {
      shake.sustain = false;
      shake.fadingOut = true;
      shake.fadeOutTime = fadeOutTime;
    }
}

// The rest pose is the one found when shaking begins, so a shaker that was
// moved between shakes keeps its new place.
void CameraShake::Add(Instance shake) {
  // Must run before the push: with a shake already active the transform holds an offset pose,
  // which would become the rest pose.
  if (_shakes.empty()) {
    _restPosition = transform().localPosition();
    _restRotation = transform().localRotation();
  }
  // Each shake reads its own stretch of the noise lines, far from the others'.
  shake.seed = static_cast<float>(++_shakesMade % 1000u) * 97.31f;
  // Starting at full strength also keeps Advance from dividing by a zero fadeInTime.
  if (shake.fadeInTime <= 0) shake.fade = 1;
  _shakes.push_back(shake);
}

// --- per frame -----------------------------------------------------------------------

void CameraShake::LateUpdate() {
  if (_shakes.empty()) return;
  const float dt = realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Vector3 position{}, rotation{};
  std::erase_if(_shakes, [dt](Instance& shake) { return !Advance(shake, dt); });
  if (_shakes.empty()) {
    RestoreRestPose();
    return;
  }
  for (const Instance& shake : _shakes) {
    const Vector3 offset = Offset(shake);
    position += Vector3::Scale(offset, positionInfluence);
    rotation += Vector3::Scale(offset, rotationInfluence);
  }
  // Built from the rest pose, not the current one, so offsets never accumulate from frame to
  // frame.
  transform().SetLocalPosition(_restPosition + position);
  transform().SetLocalRotation(_restRotation * Quaternion::Euler(rotation));
}

void CameraShake::OnDisable() {
  // Without an active shake the saved pose may be stale, and restoring it would undo later moves.
  if (_shakes.empty()) return;
  _shakes.clear();
  RestoreRestPose();
}

// Reaching full strength and starting to fade out happen in separate calls. With fadeInTime 0.5,
// fadeOutTime 1 and dt 0.25, fade goes 0.5, 1, 0.75.
bool CameraShake::Advance(Instance& shake, float dt) {
  if (!shake.fadingOut && shake.fade < 1)
    shake.fade = std::min(1.0f, shake.fade + dt / shake.fadeInTime);
  else if (!shake.fadingOut && !shake.sustain)
    shake.fadingOut = true;
  if (shake.fadingOut) {
    shake.fade = shake.fadeOutTime > 0 ? shake.fade - dt / shake.fadeOutTime : 0;
    if (shake.fade <= 0) return false;
  }
  shake.tick += dt * shake.roughness;
  return true;
}

Vector3 CameraShake::Offset(const Instance& shake) {
  const float amplitude = shake.magnitude * shake.fade;
  // The shifts make each axis read a different part of the noise line, so the axes don't move in
  // step.
  return Vector3{Noise(shake.tick + shake.seed), Noise(shake.tick + shake.seed + 31.7f),
                 Noise(shake.tick + shake.seed + 63.3f)} *
         amplitude;
}

void CameraShake::RestoreRestPose() {
  transform().SetLocalPosition(_restPosition);
  transform().SetLocalRotation(_restRotation);
}

HUSH_REGISTER(CameraShake) {
  type.Base<SceneScript>();
  type.Field("positionInfluence", &CameraShake::positionInfluence);
  type.Field("rotationInfluence", &CameraShake::rotationInfluence);
  type.Field("realTime", &CameraShake::realTime);
  type.Op("StopShake", &CameraShake::StopShake);
  type.Property("isShaking", &CameraShake::isShaking);
}

}  // namespace hush
