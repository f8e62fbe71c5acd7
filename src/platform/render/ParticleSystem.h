#pragma once
// ParticleSystem: a simple emitter (dust, sparks, splashes). Particles leave
// the object's position in a cone around its local +Z, fly in world space and
// die after their lifetime; the desktop renderer draws each one as a small
// camera-facing quad. Simulated by game time at the end of every frame.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace hush {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
  };

  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;   // plays when playOnAwake is set
  void OnDisable() override;  // stops and clears

  // --- operations ------------------------------------------------------------
  // Starts emitting from the beginning, or resumes after Pause.
  void Play();
  // Stops emitting; particles already out live their lifetime.
  void Stop();
  // Freezes emission and every particle where it is.
  void Pause();
  void Clear();
  // Emits a burst at once, playing or not.
  void Emit(int count);
  // Advances the simulation; the render system calls it with game time.
  void Simulate(float dt);

  // --- queries ---------------------------------------------------------------
  // Emitting, or a finished one-shot whose particles are still alive.
  bool isPlaying() const { return _state == State::Playing; }
  bool isPaused() const { return _state == State::Paused; }
  bool isEmitting() const { return isPlaying() && (loop || _time < duration); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& particles() const { return _particles; }
  // Seconds since Play, wrapping with each loop.
  float time() const { return _time; }

  // --- scene-set fields --------------------------------------------------------
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float emissionRate = 10;  // particles per second
  Color startColor = Color::white();
  float startSize = 1;
  float startLifetime = 5;
  float startSpeed = 5;
  float coneAngle = 25;  // half angle around the local +Z, degrees
  float gravityModifier = 0;
  int maxParticles = 1000;

 private:
  enum class State { Stopped, Playing, Paused };
  void Age(float dt);
  void EmitOver(float dt);
  void Spawn();
  float Random01();

  State _state = State::Stopped;
  float _time = 0;
  float _owed = 0;  // fractional particles carried to the next frame
  uint32_t _seed = 0x2545F491u;
  std::vector<Particle> _particles;
};

}  // namespace hush
