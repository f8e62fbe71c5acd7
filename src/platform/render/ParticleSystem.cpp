/*
 * Spawns particles in a cone and moves them under gravity until they expire. Play, Stop and Pause
 * only switch the state; the work happens in Simulate, which the render system calls while the
 * component is registered. Each step ages the existing particles before it emits, so a new one
 * starts at age 0 and first moves in the next step. The clock and the fraction of a particle still
 * owed carry over between steps.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/render/RenderSystem.h"

namespace hush {

namespace {
constexpr float GRAVITY = -9.81f;
}

void ParticleSystem::OnEnable() {
  RenderSystem::Current().Register(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // Find, unlike Current, copes with an engine that is already gone.
  if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
  Stop();
  Clear();
}

// --- operations ------------------------------------------------------------------

void ParticleSystem::Play() {
  if (_state == State::Playing) return;
  // Only a start from Stopped rewinds; resuming from Paused keeps the clock and the owed fraction.
  if (_state == State::Stopped) {
    _time = 0;
    _owed = 0;
  }
  _state = State::Playing;
}

void ParticleSystem::Stop() { _state = State::Stopped; }

void ParticleSystem::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
  // Stopped gets past this test on purpose: particles already out must go on ageing, and only
  // emission ends.
  if (_state == State::Paused || dt <= 0) return;
  Age(dt);
  if (_state != State::Playing) return;
  EmitOver(dt);
  // A one-shot is over once it has emitted for its duration and the last particle died.
  if (!loop && _time >= duration && _particles.empty()) _state = State::Stopped;
}

// --- simulation ------------------------------------------------------------------

void ParticleSystem::Age(float dt) {
  const Vector3 gravity{0, GRAVITY * gravityModifier, 0};
  for (Particle& p : _particles) {
    p.age += dt;
    // Velocity changes before position, so gravity acts within the same step: with a modifier of 1
    // and dt 0.1, a particle at rest reaches -0.981 and drops 0.0981.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Emission is spread over the frame's time at the rate, the remainder carried
// over, so a rate of 10 gives 10 particles a second at any frame rate.
void ParticleSystem::EmitOver(float dt) {
  float emitting = dt;
  // A one-shot emits only for the part of the step inside its duration: at time 4.9 of 5, a step
  // of 0.25 emits for 0.1. Past the end the difference is negative and is raised to 0.
  if (!loop) emitting = std::max(0.0f, std::min(_time + dt, duration) - _time);
  _time += dt;
  if (loop && duration > 0) _time = Mathf::Repeat(_time, duration);
  // At rate 10 and steps of 0.016, each step owes 0.16; the seventh reaches 1.12, emits one
  // particle and keeps 0.12.
  _owed += emissionRate * emitting;
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Spawn() {
  // A particle refused at the cap is dropped, not postponed, because EmitOver has already taken it
  // off what is owed.
  if (particleCount() >= maxParticles) return;
  const float cosMax = Mathf::Cos(Mathf::Clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
  // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap; an
  // even angle would crowd the axis. For 25 degrees the cosine runs from 1 to about 0.906, so a
  // draw of 0.5 gives 0.953, about 17.6 degrees.
  const float cosTheta = Mathf::Lerp(1.0f, cosMax, Random01());
  // Rounding could take the difference just below zero, and the root would then be NaN.
  const float sinTheta = Mathf::Sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = Random01() * 2 * Mathf::PI;
  const Vector3 local{sinTheta * Mathf::Cos(phi), sinTheta * Mathf::Sin(phi), cosTheta};
  Particle p;
  p.position = transform().position();
  p.velocity = transform().rotation() * local * startSpeed;
  p.color = startColor;
  p.size = startSize;
  p.lifetime = startLifetime;
  _particles.push_back(p);
}

// A small xorshift per system: the same scene emits the same particles every run.
float ParticleSystem::Random01() {
  _seed ^= _seed << 13;
  _seed ^= _seed >> 17;
  _seed ^= _seed << 5;
  // The upper 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to 1.
  return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
}

// The clock, the seed and the live particles are not registered, so Instantiate does not carry
// them into a copy.
HUSH_REGISTER(ParticleSystem) {
  type.Base<Component>();
  type.Field("duration", &ParticleSystem::duration);
  type.Field("loop", &ParticleSystem::loop);
  type.Field("playOnAwake", &ParticleSystem::playOnAwake);
  type.Field("emissionRate", &ParticleSystem::emissionRate);
  type.Field("startColor", &ParticleSystem::startColor);
  type.Field("startSize", &ParticleSystem::startSize);
  type.Field("startLifetime", &ParticleSystem::startLifetime);
  type.Field("startSpeed", &ParticleSystem::startSpeed);
  type.Field("coneAngle", &ParticleSystem::coneAngle);
  type.Field("gravityModifier", &ParticleSystem::gravityModifier);
  type.Field("maxParticles", &ParticleSystem::maxParticles);
  type.Op("Play", &ParticleSystem::Play);
  type.Op("Stop", &ParticleSystem::Stop);
  type.Op("Pause", &ParticleSystem::Pause);
  type.Op("Clear", &ParticleSystem::Clear);
  type.Op("Emit", &ParticleSystem::Emit);
  type.Property("isPlaying", &ParticleSystem::isPlaying);
  type.Property("particleCount", &ParticleSystem::particleCount);
}

}  // namespace hush
