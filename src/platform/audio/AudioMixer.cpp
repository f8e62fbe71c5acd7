/*
 * Keeps the named mixers and works out what a group's sound goes through on its way to Master. A
 * fixed table gives each group its volume parameter and its parent; GroupGain and IsLowpassed
 * climb it from the group upwards. Mixers live in one table guarded by a mutex, which covers
 * finding, making and resetting them but not SetFloat, GetFloat or ClearFloat on a mixer already
 * handed out.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/engine/StaticState.h"

namespace hush {
namespace {

struct Mixers {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<AudioMixer>> byName;
};

Mixers& TheMixers() {
  static Mixers mixers;
  return mixers;
}

// Each group's volume parameter, and the group it feeds.
struct GroupInfo {
  const char* name;
  const char* volumeParameter;
  const char* parent;
};
// Parents must be named in this table and must not form a loop, as the climbs end only at a null
// parent or an unknown name.
constexpr GroupInfo GROUPS[] = {
    {"Master", "MasterVolume", nullptr},
    {"Music", "MusicVolume", "Master"},
    {"Effects", "EffectsVolume", "Master"},
    {"Muffled", "MuffledVolume", "Effects"},
};
constexpr const char* LOWPASSED_GROUP = "Muffled";

const GroupInfo* FindGroup(const std::string& name) {
  for (const GroupInfo& g : GROUPS)
    if (name == g.name) return &g;
  return nullptr;
}

}  // namespace

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
  _parameters["LowpassSimple"] = {LOWPASS_OPEN_HZ, LOWPASS_OPEN_HZ};
  // The default of 0 dB is a gain of 1, so an untouched mixer changes nothing.
  for (const GroupInfo& g : GROUPS) _parameters[g.volumeParameter] = {0, 0};
}

std::shared_ptr<AudioMixer> AudioMixer::Shared(const std::string& name) {
  Mixers& mixers = TheMixers();
  std::lock_guard lock(mixers.mutex);
  auto& slot = mixers.byName[name];
  if (!slot) slot = std::make_shared<AudioMixer>(name);
  return slot;
}

AudioMixer& AudioMixer::Get(const std::string& name) { return *Shared(name); }

void AudioMixer::ResetAll() {
  Mixers& mixers = TheMixers();
  std::lock_guard lock(mixers.mutex);
  // Values are reset in place and the mixers kept, so pointers held elsewhere still reach the
  // mixer of that name.
  for (auto& [name, mixer] : mixers.byName)
    for (auto& [parameter, p] : mixer->_parameters) p.value = p.defaultValue;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
  auto it = _parameters.find(parameter);
  // NaN and infinity are refused too, leaving the old value, so they cannot reach the gain.
  if (it == _parameters.end() || !std::isfinite(value)) return false;
  it->second.value = value;
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& out) const {
  auto it = _parameters.find(parameter);
  if (it == _parameters.end()) return false;
  out = it->second.value;
  return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
  auto it = _parameters.find(parameter);
  if (it == _parameters.end()) return false;
  it->second.value = it->second.defaultValue;
  return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
  std::vector<std::string> names;
  for (const auto& [name, p] : _parameters) names.push_back(name);
  return names;
}

float AudioMixer::Value(const std::string& parameter, float fallback) const {
  float v = fallback;
  // GetFloat leaves `v` alone when the parameter is unknown, so the fallback stands.
  GetFloat(parameter, v);
  return v;
}

float AudioMixer::lowpassCutoff() const { return Value("LowpassSimple", LOWPASS_OPEN_HZ); }

float AudioMixer::GroupGain(const std::string& group) const {
  // A group we do not know feeds Master directly, as an empty one does.
  const GroupInfo* g = FindGroup(group);
  if (!g) g = FindGroup("Master");
  float gain = 1;
  // Decibels add up as gains multiply: Effects at -20 and Master at -20 give 0.1 * 0.1 = 0.01. The
  // null parent is tested first because FindGroup takes a std::string, which cannot be made from
  // null.
  for (; g; g = g->parent ? FindGroup(g->parent) : nullptr) gain *= DecibelsToGain(Value(g->volumeParameter, 0));
  return gain;
}

bool AudioMixer::IsGroup(const std::string& group) { return FindGroup(group) != nullptr; }

bool AudioMixer::IsLowpassed(const std::string& group) {
  for (const GroupInfo* g = FindGroup(group); g; g = g->parent ? FindGroup(g->parent) : nullptr)
    if (std::string_view(g->name) == LOWPASSED_GROUP) return true;
  return false;
}

// A slider's bottom (-80 dB) is silence, not a whisper.
float AudioMixer::DecibelsToGain(float dB) {
  if (dB <= SILENT_DB) return 0;
  return std::pow(10.0f, dB / 20.0f);
}

bool FieldCodec<std::shared_ptr<AudioMixer>>::Read(const json& j, std::shared_ptr<AudioMixer>& out, FieldReader& r) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return r.Fail("expected a mixer name or null");
  out = AudioMixer::Shared(j.get<std::string>());
  return true;
}

json FieldCodec<std::shared_ptr<AudioMixer>>::Write(const std::shared_ptr<AudioMixer>& mixer) {
  return mixer ? json(mixer->name()) : json(nullptr);
}

HUSH_STATIC_RESET(AudioMixer) { AudioMixer::ResetAll(); }

}  // namespace hush
