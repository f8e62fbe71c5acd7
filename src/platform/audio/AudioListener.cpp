/*
 * Adds each listener to the audio system while it is enabled, and keeps the master volume and
 * pause as process-wide values that belong to no single listener, so they outlast any of them
 * until the static reset.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {
namespace {
float g_volume = 1;
bool g_paused = false;
}  // namespace

void AudioListener::OnEnable() { Engine::Current().System<AudioSystem>().Add(*this); }

void AudioListener::OnDisable() {
  // Skips the removal when the engine has no audio system to remove from.
  if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->Remove(*this);
}

float AudioListener::volume() { return g_volume; }
void AudioListener::SetVolume(float volume) { g_volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return g_paused; }
void AudioListener::SetPause(bool paused) { g_paused = paused; }

HUSH_STATIC_RESET(AudioListener) {
  g_volume = 1;
  g_paused = false;
}

HUSH_REGISTER(AudioListener) { type.Base<Component>(); }

}  // namespace hush
