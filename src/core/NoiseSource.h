#pragma once
// NoiseSource: marks its object as one of the scene's noise sources. Every
// road that silences a source (a break, a blow on the music, the valve, a
// fed or knocked-out dog, a yell in its room) goes through Silence(), so the
// hub counts each source exactly once whichever road gets there first; the
// level tool sets the hub's total to the number of markers in the scene.
#include "platform/engine/SceneScript.h"

namespace hush {

class GameController;

class NoiseSource : public SceneScript {
 public:
  // --- operations --------------------------------------------------------------
  // Counts this source at `hub` (the current hub when null) the first time;
  // true only for that call. The flag is set at once, so a second road in the
  // same frame, or one arriving after a deferred destroy, counts nothing.
  bool Silence(GameController* hub);
  bool Silence() { return Silence(nullptr); }
  // Silences the marker on `object`; an object without one is not a countable
  // source and counts nothing.
  static bool SilenceOn(GameObject& object, GameController* hub = nullptr);
  // Warns when a source that should count carries no marker (a content slip:
  // the hub's total leaves it out and it never counts).
  static void WarnIfUnmarked(const GameObject& object);

  // --- queries -------------------------------------------------------------------
  bool silenced() const { return _silenced; }

 private:
  bool _silenced = false;
};

}  // namespace hush
