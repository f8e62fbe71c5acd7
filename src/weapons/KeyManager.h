#pragma once
// KeyManager: the senior's key once the player has it. Taking the key shows
// two key icons on the HUD and remembers, for the rest of the run, that the
// player carries it; each of the two locks it opens hides one icon. The locks,
// the ladder and the use action's ladder marker read keyHave.
#include <memory>

#include "doors/DoorLinks.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class AudioClip;
class AudioSource;

class KeyManager : public SceneScript, public KeyUnlocker {
 public:
  // Process-wide: survives scene loads, false when the process starts.
  static inline bool keyHave = false;

  // --- operations --------------------------------------------------------------
  void TakeKey();
  // Lock `num` (0 or 1) was opened: hides its icon; the unlock sound plays for any number.
  void Unlock(int num) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> sprite1;
  Ref<GameObject> sprite2;
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> keyTake;
  std::shared_ptr<AudioClip> unlock;

 private:
  void Play(const std::shared_ptr<AudioClip>& clip) const;
};

}  // namespace hush
