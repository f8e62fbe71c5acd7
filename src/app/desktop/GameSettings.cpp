/*
 * Moves the player's settings between the preference store, this struct and the running engine.
 * Load layers the sources, with struct defaults first, then the given camera, then stored values,
 * and clamps the result. Save writes the members back under the same keys, and Apply pushes them
 * to cameras, audio, renderer and captions. Save and Apply don't clamp, so values set by hand
 * should go through Clamped first.
 */
#include "app/desktop/GameSettings.h"

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/CaptionBoard.h"
#include "platform/engine/Engine.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/math/Mathf.h"
#include "shell/settings.h"

namespace hush {
namespace {

// Changing one of these strings orphans the values players have already stored under it.
constexpr const char* MASTER_KEY = "MasterVolume";
constexpr const char* MUSIC_KEY = "MusicVolume";
constexpr const char* EFFECTS_KEY = "EffectsVolume";
constexpr const char* CAPTIONS_KEY = "Captions";
constexpr const char* UI_SCALE_KEY = "UiScale";

// A value may have been stored as an int or as a float.
float ReadNumber(const PrefStore& prefs, const char* key, float fallback) {
  if (!prefs.HasKey(key)) return fallback;
  // NaN serves as the mark for "not readable as a float"; the integer is tried then, with the
  // fallback cut to a whole number.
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
  // The value held so far is the fallback, so a missing key keeps the camera's setting or the
  // default.
  s.mouseSensitivity = ReadNumber(prefs, PlayerCamera::SENSITIVITY_KEY, s.mouseSensitivity);
  s.invertY = ReadNumber(prefs, PlayerCamera::INVERT_Y_KEY, s.invertY ? 1.0f : 0.0f) != 0;
  s.fieldOfView = ReadNumber(prefs, PlayerCamera::FIELD_OF_VIEW_KEY, s.fieldOfView);
  s.masterVolume = ReadNumber(prefs, MASTER_KEY, s.masterVolume);
  s.musicVolume = ReadNumber(prefs, MUSIC_KEY, s.musicVolume);
  s.effectsVolume = ReadNumber(prefs, EFFECTS_KEY, s.effectsVolume);
  s.quality = settings::StoredQuality(prefs);
  s.antialiasing = settings::StoredAntialiasing(prefs);
  s.captions = static_cast<int>(ReadNumber(prefs, CAPTIONS_KEY, CAPTIONS_AUTO));
  s.uiScale = ReadNumber(prefs, UI_SCALE_KEY, s.uiScale);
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
  s.captions = Mathf::Clamp(s.captions, 0, 2);
  // A NaN or infinite scale becomes 1 instead of being clamped, so infinity doesn't end up as the
  // maximum.
  s.uiScale = std::isfinite(s.uiScale) ? Mathf::Clamp(s.uiScale, MIN_UI_SCALE, MAX_UI_SCALE) : 1.0f;
  return s;
}

void GameSettings::Save(PrefStore& prefs) const {
  prefs.SetFloat(PlayerCamera::SENSITIVITY_KEY, mouseSensitivity);
  // Stored as an integer; Load accepts either number type and takes anything but zero as true.
  prefs.SetInt(PlayerCamera::INVERT_Y_KEY, invertY ? 1 : 0);
  prefs.SetFloat(PlayerCamera::FIELD_OF_VIEW_KEY, fieldOfView);
  prefs.SetFloat(MASTER_KEY, masterVolume);
  prefs.SetFloat(MUSIC_KEY, musicVolume);
  prefs.SetFloat(EFFECTS_KEY, effectsVolume);
  settings::Store(prefs, antialiasing, quality);
  prefs.SetInt(CAPTIONS_KEY, captions);
  prefs.SetFloat(UI_SCALE_KEY, uiScale);
}

bool GameSettings::CaptionsShown(bool soundDevice) const {
  // Auto looks at the master volume alone: music and effects both at 0 don't bring captions up.
  if (captions == CAPTIONS_AUTO) return !soundDevice || masterVolume <= 0;
  return captions == CAPTIONS_ON;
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
  // Auto captions depend on the audio backend, where the name "null" counts as having no sound
  // device. They are decided anew on each Apply, so muting the master volume shows them from the
  // next call.
  engine.System<CaptionBoard>().SetEnabled(CaptionsShown(audio.backend().name() != "null"));
}

}  // namespace hush
