#pragma once
// AudioMixer: a named mixer with exposed float parameters, the knobs game code
// turns (SetFloat / GetFloat / ClearFloat). Every mixer exposes the game's set:
//   "LowpassSimple"   low-pass cutoff in Hz of the Muffled group (22000 = open): what
//                     is heard through a door (a neighbour's voice) goes there
//   "MasterVolume", "MusicVolume", "EffectsVolume"   group volumes in dB (0 = unity)
// Groups are "Master" (everything) with "Music" and "Effects" inside it, and
// "Muffled" inside "Effects"; a source names its group in "outputMixer"
// (empty: straight to Master).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FieldCodec.h"

namespace hush {

class AudioMixer {
 public:
  static constexpr float LOWPASS_OPEN_HZ = 22000.0f;
  static constexpr float SILENT_DB = -80.0f;  // the bottom of a volume slider

  // The mixer of that name, made on first use. Mixers are assets: they and
  // their parameter values survive scene loads.
  static AudioMixer& Get(const std::string& name = "Master");
  static std::shared_ptr<AudioMixer> Shared(const std::string& name);
  // Puts every mixer back to its defaults (tests).
  static void ResetAll();

  explicit AudioMixer(std::string name);
  const std::string& name() const { return _name; }

  // False when the mixer exposes no parameter of that name.
  bool SetFloat(const std::string& parameter, float value);
  bool GetFloat(const std::string& parameter, float& out) const;
  // Back to the parameter's default; false when there is no such parameter.
  bool ClearFloat(const std::string& parameter);
  std::vector<std::string> ExposedParameters() const;

  // --- what the audio system applies ---------------------------------------
  float lowpassCutoff() const;
  // Linear gain of a group from its own and its parents' volume parameters.
  float GroupGain(const std::string& group) const;
  static bool IsGroup(const std::string& group);
  // True when the group's sound passes through the low-pass effect.
  static bool IsLowpassed(const std::string& group);

  static float DecibelsToGain(float dB);

 private:
  struct Parameter {
    float defaultValue = 0;
    float value = 0;
  };
  float Value(const std::string& parameter, float fallback) const;

  std::string _name;
  std::map<std::string, Parameter> _parameters;
};

// A mixer field names the mixer ("Master") or is null.
template <> struct FieldCodec<std::shared_ptr<AudioMixer>> {
  static bool Read(const json& j, std::shared_ptr<AudioMixer>& out, FieldReader& r);
  static json Write(const std::shared_ptr<AudioMixer>& mixer);
};

}  // namespace hush
