// Particle emitters as the player sees them: how many are out, where they
// fly, and what Play / Pause / Stop do to them.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

namespace hush {
namespace {

// Frames of 1/32 s and a rate of 32 a second: one particle a frame, and a
// half-second lifetime is exactly 16 frames, with no rounding in the sums.
constexpr float FPS = 32;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The object stays inactive while the settings are written, because waking is what acts on
  // `playOnAwake`. The emitter comes back active.
  ParticleSystem& Emitter(bool playOnAwake = true) {
    GameObject& object = GameObject::Create("Sparks");
    object.SetActive(false);
    ParticleSystem& p = object.AddComponent<ParticleSystem>();
    p.playOnAwake = playOnAwake;
    p.emissionRate = 32;
    p.startLifetime = 0.5f;
    p.startSpeed = 2;
    object.SetActive(true);
    return p;
  }

  Engine engine;
};

TEST_F(ParticleSystemTest, PlayOnAwakeEmitsAtTheRateAndParticlesDieAfterTheirLifetime) {
  ParticleSystem& p = Emitter();
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(RenderRegistry::particleSystems(), std::vector<ParticleSystem*>{&p});
  // A quarter second is 8 frames, so 8 particles. The further 32 frames emit more, but only those
  // of the last 16 frames are still alive.
  engine.Run(0.25f, FPS);
  EXPECT_EQ(p.particleCount(), 8);
  engine.Run(1.0f, FPS);
  EXPECT_EQ(p.particleCount(), 16) << "half a second of particles alive at once";
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingHappensUntilPlay) {
  ParticleSystem& p = Emitter(false);
  engine.Run(0.5f, FPS);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.particleCount(), 0);
  p.Play();
  engine.Run(0.125f, FPS);
  EXPECT_EQ(p.particleCount(), 4);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheLocalForwardConeAtStartSpeed) {
  ParticleSystem& p = Emitter();
  p.transform().SetPosition({0, 1, 0});
  // Pose and cone are set before the first frame runs, so the particles checked below all left
  // with them.
  p.transform().SetEulerAngles({-90, 0, 0});  // pointing up
  p.coneAngle = 10;
  engine.Run(0.25f, FPS);
  ASSERT_GT(p.particleCount(), 0);
  for (const auto& particle : p.particles()) {
    EXPECT_NEAR(particle.velocity.Magnitude(), 2, 1e-4f);
    // The bound allows half a degree beyond the cone for rounding: 2 * cos(10.5 degrees) is about
    // 1.97.
    EXPECT_GT(particle.velocity.y, 2 * Mathf::Cos(10.5f * Mathf::Deg2Rad));
    EXPECT_NEAR(particle.position.y, 1 + particle.velocity.y * particle.age, 1e-4f);
  }
}

TEST_F(ParticleSystemTest, PauseFreezesEverythingAndPlayResumes) {
  ParticleSystem& p = Emitter();
  engine.Run(0.25f, FPS);
  // `auto` without a reference takes a copy, which later frames cannot change.
  const auto frozen = p.particles();
  p.Pause();
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(p.isPaused());
  // Twice the lifetime, so particles that aged during the pause would all be gone.
  engine.Run(1.0f, FPS);
  ASSERT_EQ(p.particleCount(), static_cast<int>(frozen.size()));
  EXPECT_EQ(p.particles().back().position, frozen.back().position);
  p.Play();
  engine.Run(0.125f, FPS);
  // The 8 frozen particles plus 4 new ones; the oldest is 12 frames old, short of its 16.
  EXPECT_EQ(p.particleCount(), 12);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsParticlesLiveOut) {
  ParticleSystem& p = Emitter();
  engine.Run(0.5f, FPS);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
  const int out = p.particleCount();
  engine.Run(0.25f, FPS);
  // The 16 particles are one frame apart in age, so 8 frames without emission remove the older
  // half.
  EXPECT_EQ(p.particleCount(), out / 2);
  engine.Run(0.25f, FPS);
  EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, OneShotPlaysForItsDurationThenFinishes) {
  ParticleSystem& p = Emitter(false);
  p.loop = false;
  // Emission covers about 10 frames. At frame 20 the late particles are still out, and by frame 36
  // the last has died. Unlike after Stop, isPlaying stays true for these leftovers.
  p.duration = 0.3f;
  p.Play();
  engine.Run(0.625f, FPS);
  EXPECT_TRUE(p.isPlaying()) << "its last particles are still out";
  EXPECT_FALSE(p.isEmitting());
  EXPECT_GT(p.particleCount(), 0);
  engine.Run(0.5f, FPS);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndTimeScaleSlowsTheSimulation) {
  ParticleSystem& p = Emitter();
  engine.Run(0.25f, FPS);
  p.gameObject().SetActive(false);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_TRUE(RenderRegistry::particleSystems().empty());

  p.gameObject().SetActive(true);  // plays again on awake
  Time::SetTimeScale(0.5f);
  // 16 real frames at half speed advance the emitter by 0.25 s, which gives 8 particles. The count
  // starts from 0 because deactivating cleared the earlier ones.
  engine.Run(0.5f, FPS);
  EXPECT_EQ(p.particleCount(), 8) << "half the rate per real second";
}

TEST_F(ParticleSystemTest, BurstsRespectTheParticleLimit) {
  ParticleSystem& p = Emitter(false);
  p.maxParticles = 30;
  // Emit works without Play and without a frame; the second burst adds only the 10 that still fit.
  p.Emit(20);
  p.Emit(20);
  EXPECT_EQ(p.particleCount(), 30);
}

}  // namespace
}  // namespace hush
