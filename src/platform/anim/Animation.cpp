/*
 * Tracks which clips of a component are playing and how far each has run; it keeps time and poses
 * nothing itself. Play and CrossFade both end in Start, which puts the new clip last in _playing,
 * where currentClip looks, and drops or fades the others. AnimationSystem then calls Advance each
 * frame, which moves the clocks and removes clips that have ended or faded out. The codecs read
 * and write clip entries, filling in a bare name from its content file.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <fstream>

#include "platform/anim/AnimationSystem.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

// Indexed by the numeric value of WrapMode, so the order must match the enum, and the bound of 4
// in Read must match the number of names.
constexpr const char* WRAP_NAMES[] = {"Once", "Loop", "PingPong", "ClampForever"};

bool Ends(WrapMode mode) { return mode == WrapMode::Once; }

// A bare clip name is described by its content file; without one it is a
// one-second clip played once, and the content author hears about it.
AnimationClipInfo ClipFromContent(const std::string& name, FieldReader& r) {
  AnimationClipInfo info{name};
  const auto file = Assets::Resolve("animations/" + name + ".json");
  std::ifstream in(file);
  // Parsing runs without exceptions: malformed JSON gives a discarded value, which is not an
  // object, so a broken file takes the same fallback as a missing one.
  const json j = in ? json::parse(in, nullptr, false) : json();
  if (!j.is_object()) {
    Log::Warning("animation: no clip content '" + file.string() + "'; '" + name + "' plays for 1 second");
    return info;
  }
  json described = j;
  // The requested name replaces any name in the file, so FindClip matches what the scene asked
  // for.
  described["name"] = name;
  FieldCodec<AnimationClipInfo>::Read(described, info, r);
  return info;
}

}  // namespace

// --- lifecycle -------------------------------------------------------------------

void Animation::OnEnable() {
  Engine::Current().System<AnimationSystem>().Add(*this);
  const bool first = !_enabledBefore;
  _enabledBefore = true;
  // Only the first enable plays automatically. OnDisable empties the list, so a component switched
  // back on stays still until something plays a clip.
  if (first && playAutomatically && !clips.empty()) Play();
}

void Animation::OnDisable() {
  _playing.clear();
  if (auto* system = Engine::Current().FindSystem<AnimationSystem>()) system->Remove(*this);
}

// --- playing -------------------------------------------------------------------------

const AnimationClipInfo* Animation::FindClip(const std::string& name) const {
  auto it = std::find_if(clips.begin(), clips.end(), [&](const AnimationClipInfo& c) { return c.name == name; });
  return it == clips.end() ? nullptr : &*it;
}

bool Animation::Play() {
  // A default clip that is not in the list makes this return false; the first clip is tried only
  // when no default is named.
  if (!clip.empty()) return Play(clip);
  return !clips.empty() && Play(clips.front().name);
}

bool Animation::Play(const std::string& name) { return Start(name, 0); }

bool Animation::CrossFade(const std::string& name, float fadeLength) { return Start(name, std::max(0.0f, fadeLength)); }

bool Animation::Start(const std::string& name, float fadeLength) {
  if (!FindClip(name)) return false;
  // Without a fade everything goes; with one, only an earlier run of the same clip does. Either
  // way a name is in _playing at most once and restarts from 0.
  std::erase_if(_playing, [&](const Playing& p) { return p.name == name || fadeLength <= 0; });
  // Clips already fading keep the time they have left. Crossfading from A to B over 0.3 seconds,
  // then to C over 0.3 seconds 0.1 later, leaves A with 0.2 and gives B 0.3.
  for (Playing& p : _playing)
    if (p.fadeLeft < 0) p.fadeLeft = fadeLength;
  _playing.push_back({name, 0, -1});
  return true;
}

void Animation::Stop() { _playing.clear(); }

void Animation::Stop(const std::string& name) {
  std::erase_if(_playing, [&](const Playing& p) { return p.name == name; });
}

bool Animation::IsPlaying(const std::string& name) const {
  return std::any_of(_playing.begin(), _playing.end(), [&](const Playing& p) { return p.name == name; });
}

float Animation::ClipTime(const std::string& name) const {
  for (const Playing& p : _playing)
    if (p.name == name) return p.time;
  return 0;
}

float Animation::clipLength(const std::string& name) const {
  const AnimationClipInfo* info = FindClip(name);
  return info ? info->length : -1.0f;
}

void Animation::Advance(float dt) {
  std::erase_if(_playing, [&](Playing& p) {
    const AnimationClipInfo* info = FindClip(p.name);
    if (!info) return true;  // the clip list changed under it
    p.time += dt * info->speed;
    // The fade counts plain dt, not dt times the clip's speed, so a fast clip fades no sooner than
    // a slow one.
    if (p.fadeLeft >= 0 && (p.fadeLeft -= dt) <= 0) return true;
    // The clock already includes speed: a Once clip of length 2 at speed 2 ends after 1 second. At
    // zero or negative speed it does not end here, and the other wrap modes play on until stopped,
    // replaced or faded out.
    return Ends(info->wrapMode) && info->speed > 0 && p.time >= info->length;
  });
}

// --- content -----------------------------------------------------------------------------

bool FieldCodec<WrapMode>::Read(const json& j, WrapMode& out, FieldReader& r) {
  // The fit is checked before the conversion, so a huge number is refused instead of being
  // narrowed into the range 0 to 3.
  if (j.is_number_integer() && IntegerFits<int>(j) && j.get<int>() >= 0 && j.get<int>() < 4) {
    out = static_cast<WrapMode>(j.get<int>());
    return true;
  }
  if (j.is_string())
    for (int i = 0; i < 4; ++i)
      if (j.get<std::string>() == WRAP_NAMES[i]) {
        out = static_cast<WrapMode>(i);
        return true;
      }
  return r.Fail("expected a wrap mode: Once, Loop, PingPong or ClampForever");
}

json FieldCodec<WrapMode>::Write(WrapMode mode) { return WRAP_NAMES[static_cast<int>(mode)]; }

bool FieldCodec<AnimationClipInfo>::Read(const json& j, AnimationClipInfo& out, FieldReader& r) {
  if (j.is_string()) {
    out = ClipFromContent(j.get<std::string>(), r);
    return true;
  }
  if (!j.is_object()) return r.Fail("expected a clip: a name or {\"name\", \"length\", ...}");
  // Starting from defaults means an omitted key gives length 1, speed 1 and Once, not whatever the
  // caller's struct held before.
  out = AnimationClipInfo{};
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    bool ok = true;
    if (key == "name")
      ok = FieldCodec<std::string>::Read(*it, out.name, r);
    else if (key == "length")
      ok = FieldCodec<float>::Read(*it, out.length, r);
    else if (key == "speed")
      ok = FieldCodec<float>::Read(*it, out.speed, r);
    else if (key == "wrapMode")
      ok = FieldCodec<WrapMode>::Read(*it, out.wrapMode, r);
    else
      return r.Fail("unknown clip key '" + key + "'");
    if (!ok) return false;
  }
  if (out.name.empty()) return r.Fail("a clip needs a name");
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negative lengths.
  if (!(out.length > 0)) return r.Fail("clip '" + out.name + "': length must be above 0");
  return true;
}

json FieldCodec<AnimationClipInfo>::Write(const AnimationClipInfo& clip) {
  return {{"name", clip.name},
          {"length", clip.length},
          {"speed", clip.speed},
          {"wrapMode", FieldCodec<WrapMode>::Write(clip.wrapMode)}};
}

HUSH_REGISTER(Animation) {
  type.Base<Component>();
  type.Field("clips", &Animation::clips);
  type.Field("clip", &Animation::clip);
  type.Field("playAutomatically", &Animation::playAutomatically);
  type.Property("isPlaying", &Animation::isPlaying);
  type.Property("currentClip", &Animation::currentClip);
  // The Named forms have a single signature to point at; Play is overloaded, and a member pointer
  // to CrossFade would lose its default fade.
  type.Op("Play", &Animation::PlayNamed);
  type.Op("CrossFade", &Animation::CrossFadeNamed);
  type.Op("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

}  // namespace hush
