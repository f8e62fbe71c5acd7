#pragma once
// CaptionBoard: the sounds a player cannot hear, written out. Every frame,
// after the audio system, it looks at what plays (main clips and one-shots)
// and keeps a caption for each clip named in the caption table
// (assets/sounds/captions.json: clip name -> text), with the side of the
// listener its source is on and how loud it arrives there. Sounds sharing a
// text (a flat and its echoes) make one caption, from the loudest. A caption
// whose sound stopped fades out over FADE_SECONDS of real time.
//
// Loudness is the source's own volume after distance, not after the player's
// volume settings: captions are there precisely when those are down.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace hush {

class AudioSource;
class AudioSystem;
struct Vector3;
class Transform;

enum class CaptionSide { Around, Left, Right, Ahead, Behind, Above, Below };

struct Caption {
  std::string text;
  std::string object;  // the loudest source's path
  CaptionSide side = CaptionSide::Around;
  float loudness = 0;  // 0..1 at the listener
  float alpha = 1;     // 1 while sounding, down to 0 as it fades
  bool sounding = true;
};

class CaptionBoard final : public EngineSystem {
 public:
  static constexpr float FADE_SECONDS = 1.5f;
  static constexpr float AUDIBLE = 0.02f;  // quieter sounds get no caption
  static constexpr const char* TABLE = "sounds/captions.json";

  int Order() const override { return 110; }  // after the audio system has advanced its sources
  void EndFrame() override;

  // Off: nothing is gathered and the board is empty.
  void SetEnabled(bool enabled);
  bool enabled() const { return _enabled; }

  // Loudest first; fading captions after the sounding ones.
  const std::vector<Caption>& captions() const { return _captions; }
  // The caption table, loaded on first use; empty when the file is missing or bad (warned once).
  const std::map<std::string, std::string>& table();
  // Replaces the table (tests, tools).
  void SetTable(std::map<std::string, std::string> table);

  static const char* SideName(CaptionSide side);
  // Where `point` lies for a listener at `listener` (its left, right, ahead...).
  static CaptionSide SideOf(const Transform& listener, const Vector3& point);
  // The share of `source`'s volume that reaches `listener` (inverse distance, clamped).
  static float LoudnessAt(const AudioSource& source, const Transform* listener);

 private:
  void Gather(std::map<std::string, Caption>& now);
  void Merge(std::map<std::string, Caption>& now, float realSeconds);

  bool _enabled = true;
  bool _tableLoaded = false;
  std::map<std::string, std::string> _table;
  std::vector<Caption> _captions;
};

}  // namespace hush
