/*
 * Turns the sounds playing now into a sorted list of captions with side, loudness and fade.
 * EndFrame has Gather build a fresh map keyed by caption text, then Merge combines it with the
 * previous frame's list, which is where fading captions live on. The text table is loaded lazily
 * on first use unless SetTable has supplied one. SideOf and LoudnessAt are pure calculations on
 * the positions they are given.
 */
#include "platform/audio/CaptionBoard.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

std::map<std::string, std::string> LoadTable() {
  std::map<std::string, std::string> table;
  std::ifstream in(Assets::Resolve(CaptionBoard::TABLE));
  // With exceptions turned off, a failed parse yields a discarded value, which is not an object.
  // An unopened file and malformed JSON therefore both end in the warning below.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    Log::Warning(std::string("captions: ") + CaptionBoard::TABLE + " is missing or not a JSON object; no captions");
    return table;
  }
  for (const auto& [clip, text] : j.items())
    if (text.is_string()) table[clip] = text.get<std::string>();
  return table;
}

}  // namespace

const char* CaptionBoard::SideName(CaptionSide side) {
  switch (side) {
    case CaptionSide::Left:
      return "left";
    case CaptionSide::Right:
      return "right";
    case CaptionSide::Ahead:
      return "ahead";
    case CaptionSide::Behind:
      return "behind";
    case CaptionSide::Above:
      return "above";
    case CaptionSide::Below:
      return "below";
    default:
      return "around";
  }
}

// A floor or more away reads as above/below; otherwise the larger of the
// sideways and the front-back offsets picks the side.
CaptionSide CaptionBoard::SideOf(const Transform& listener, const Vector3& point) {
  const Vector3 offset = point - listener.position();
  // This close, the direction is mostly noise, so no side is claimed.
  if (offset.Magnitude() < 0.5f) return CaptionSide::Around;
  // Height is compared in world space, before the listener's rotation is applied, so tilting the
  // head does not turn a level sound into one above or below.
  if (std::abs(offset.y) > 2.5f) return offset.y > 0 ? CaptionSide::Above : CaptionSide::Below;
  const Vector3 local = listener.InverseTransformDirection(offset);
  // A tie goes to the sideways axis: a local offset of (-2, 0, 2) reads as left, not ahead.
  if (std::abs(local.x) >= std::abs(local.z)) return local.x < 0 ? CaptionSide::Left : CaptionSide::Right;
  return local.z > 0 ? CaptionSide::Ahead : CaptionSide::Behind;
}

float CaptionBoard::LoudnessAt(const AudioSource& source, const Transform* listener) {
  const float volume = static_cast<float>(source.volume);
  if (!source.spatial() || !listener) return volume;
  // The floor keeps the division below away from zero. With volume 0.8, min 2 and max 20, a source
  // 8 units away gives 0.8 * 2 / 8 = 0.2, and any distance past 20 stays at 0.08.
  const float ref = std::max(source.minDistance, 1e-3f);
  const float d = std::clamp((source.transform().position() - listener->position()).Magnitude(), ref,
                             std::max(source.maxDistance, ref));
  return volume * ref / d;  // the backend's inverse-distance-clamped model, rolloff 1
}

void CaptionBoard::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Clearing here also keeps old captions from fading in view when the board is enabled again.
  if (!enabled) _captions.clear();
}

const std::map<std::string, std::string>& CaptionBoard::table() {
  if (!_tableLoaded) {
    _table = LoadTable();
    // Set even when loading failed, so a bad file is not read again, with another warning, every
    // frame.
    _tableLoaded = true;
  }
  return _table;
}

void CaptionBoard::SetTable(std::map<std::string, std::string> table) {
  _table = std::move(table);
  _tableLoaded = true;
}

void CaptionBoard::EndFrame() {
  if (!_enabled || !Engine::HasCurrent()) return;
  std::map<std::string, Caption> now;
  Gather(now);
  Merge(now, Time::unscaledDeltaTime());
}

// What sounds this frame, one caption per text, from its loudest source.
void CaptionBoard::Gather(std::map<std::string, Caption>& now) {
  AudioSystem& audio = Engine::Current().System<AudioSystem>();
  const AudioListener* listener = audio.listener();
  const Transform* ear = listener ? &listener->transform() : nullptr;
  const auto& texts = table();
  for (const AudioSource* source : audio.sources()) {
    if (!source || source->mute) continue;
    auto consider = [&](const AudioClip& clip, float scale) {
      const auto text = texts.find(clip.name());
      if (text == texts.end()) return;
      const float loudness = std::min(1.0f, LoudnessAt(*source, ear) * scale);
      if (loudness < AUDIBLE) return;
      Caption& c = now[text->second];
      // An entry just created by the lookup above has an empty text and gets filled. Otherwise a
      // louder source replaces the caption, and on a tie the earlier source keeps it.
      if (!c.text.empty() && c.loudness >= loudness) return;
      c = {text->second, source->gameObject().Path(),
           source->spatial() && ear ? SideOf(*ear, source->transform().position()) : CaptionSide::Around, loudness};
    };
    if (const AudioClip* clip = source->playingClip(); clip && source->isPlaying()) consider(*clip, 1);
    source->ForEachOneShot(consider);
  }
}

// Sounding captions replace their old selves; the rest fade and then go.
void CaptionBoard::Merge(std::map<std::string, Caption>& now, float realSeconds) {
  std::vector<Caption> next;
  for (Caption& old : _captions) {
    // The fresh caption takes over with alpha back at 1, so a sound that resumes in mid-fade
    // returns at full strength.
    if (now.count(old.text)) continue;
    old.sounding = false;
    // A frame of 0.3 s takes off 0.2, so a caption is gone after 1.5 s of silence.
    old.alpha -= realSeconds / FADE_SECONDS;
    if (old.alpha > 0) next.push_back(std::move(old));
  }
  for (auto& [text, caption] : now) next.push_back(std::move(caption));
  // Fading captions keep their last loudness and are ordered by it. The stable sort leaves equally
  // loud ones in their existing order, so they do not swap places between frames.
  std::stable_sort(next.begin(), next.end(), [](const Caption& a, const Caption& b) {
    if (a.sounding != b.sounding) return a.sounding;
    return a.loudness > b.loudness;
  });
  _captions = std::move(next);
}

}  // namespace hush
