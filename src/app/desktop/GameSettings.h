#pragma once
// GameSettings: what the pause menu lets the player change, kept in the
// PrefStore under the keys the game reads ("MouseSensitivity", "InvertY",
// "FieldOfView", "MasterVolume", "MusicVolume", "EffectsVolume", and the
// graphics screen's "Quality" and "Antialiasing", and "Captions" and "UiScale"). Apply puts them into the
// running game: every player camera's look and view, the audio system's
// group volumes and the renderer's quality and multisampling.
#include "platform/services/PrefStore.h"

namespace hush {

class Engine;
class PlayerCamera;

struct GameSettings {
  static constexpr float MIN_SENSITIVITY = 0.1f, MAX_SENSITIVITY = 5;
  static constexpr float MIN_FIELD_OF_VIEW = 50, MAX_FIELD_OF_VIEW = 110;

  float mouseSensitivity = 1;
  bool invertY = false;
  float fieldOfView = 70;
  float masterVolume = 1;
  float musicVolume = 1;
  float effectsVolume = 1;
  int quality = 0;       // 0 the richest .. 2 the cheapest, as the graphics screen stores it
  int antialiasing = 0;  // 0 or 1
  enum Captions { CAPTIONS_AUTO = 0, CAPTIONS_ON = 1, CAPTIONS_OFF = 2 };
  int captions = CAPTIONS_AUTO;  // auto: shown while the sound is off (no volume or no device)
  static constexpr float MIN_UI_SCALE = 0.75f, MAX_UI_SCALE = 2;
  float uiScale = 1;  // the HUD's, the captions' and the menus' size

  // The stored values, each kept within its range. Keys never stored take
  // the player camera's current look and view when one is given, else defaults.
  static GameSettings Load(const PrefStore& prefs, const PlayerCamera* player = nullptr);
  void Save(PrefStore& prefs) const;
  // Whether captions show with these settings, given whether a sound device plays.
  bool CaptionsShown(bool soundDevice) const;
  // Every live PlayerCamera, the engine's audio system and its captions.
  void Apply(Engine& engine) const;
  // The values clamped to their ranges.
  GameSettings Clamped() const;

  bool operator==(const GameSettings&) const = default;
};

}  // namespace hush
