#include "app/desktop/GameSettings.h"

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/math/Mathf.h"
#include "shell/settings.h"

namespace hush {
namespace {

constexpr const char* MASTER_KEY = "MasterVolume";
constexpr const char* MUSIC_KEY = "MusicVolume";
constexpr const char* EFFECTS_KEY = "EffectsVolume";

// A value may have been stored as an int or as a float.
float ReadNumber(const PrefStore& prefs, const char* key, float fallback) {
  if (!prefs.HasKey(key)) return fallback;
  const float asFloat = prefs.GetFloat(key, NAN);
  return std::isnan(asFloat) ? static_cast<float>(prefs.GetInt(key, static_cast<int>(fallback))) : asFloat;
}

}  // namespace

GameSettings GameSettings::Load(const PrefStore& prefs, const PlayerCamera* player) {
  GameSettings s;
  if (player) {
    s.mouseSensitivity = player->sensitivity;
    s.invertY = player->invertY;
    s.fieldOfView = player->fieldOfView;
  }
  s.mouseSensitivity = ReadNumber(prefs, PlayerCamera::SENSITIVITY_KEY, s.mouseSensitivity);
  s.invertY = ReadNumber(prefs, PlayerCamera::INVERT_Y_KEY, s.invertY ? 1.0f : 0.0f) != 0;
  s.fieldOfView = ReadNumber(prefs, PlayerCamera::FIELD_OF_VIEW_KEY, s.fieldOfView);
  s.masterVolume = ReadNumber(prefs, MASTER_KEY, s.masterVolume);
  s.musicVolume = ReadNumber(prefs, MUSIC_KEY, s.musicVolume);
  s.effectsVolume = ReadNumber(prefs, EFFECTS_KEY, s.effectsVolume);
  s.quality = settings::StoredQuality(prefs);
  s.antialiasing = settings::StoredAntialiasing(prefs);
  return s.Clamped();
}

GameSettings GameSettings::Clamped() const {
  GameSettings s = *this;
  s.mouseSensitivity = Mathf::Clamp(s.mouseSensitivity, MIN_SENSITIVITY, MAX_SENSITIVITY);
  s.fieldOfView = Mathf::Clamp(s.fieldOfView, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
  s.masterVolume = Mathf::Clamp01(s.masterVolume);
  s.musicVolume = Mathf::Clamp01(s.musicVolume);
  s.effectsVolume = Mathf::Clamp01(s.effectsVolume);
  s.quality = Mathf::Clamp(s.quality, 0, 2);
  s.antialiasing = Mathf::Clamp(s.antialiasing, 0, 1);
  return s;
}

void GameSettings::Save(PrefStore& prefs) const {
  prefs.SetFloat(PlayerCamera::SENSITIVITY_KEY, mouseSensitivity);
  prefs.SetInt(PlayerCamera::INVERT_Y_KEY, invertY ? 1 : 0);
  prefs.SetFloat(PlayerCamera::FIELD_OF_VIEW_KEY, fieldOfView);
  prefs.SetFloat(MASTER_KEY, masterVolume);
  prefs.SetFloat(MUSIC_KEY, musicVolume);
  prefs.SetFloat(EFFECTS_KEY, effectsVolume);
  settings::Store(prefs, antialiasing, quality);
}

void GameSettings::Apply(Engine& engine) const {
  for (PlayerCamera* camera : FindObjectsOfType<PlayerCamera>()) {
    camera->SetSensitivity(mouseSensitivity);
    camera->SetInvertY(invertY);
    camera->SetFieldOfView(fieldOfView);
  }
  AudioSystem& audio = engine.System<AudioSystem>();
  audio.SetGroupVolume("Master", masterVolume);
  audio.SetGroupVolume("Music", musicVolume);
  audio.SetGroupVolume("Effects", effectsVolume);
  settings::ApplyQuality(quality);
  settings::ApplyAntialiasing(antialiasing);
}

}  // namespace hush
