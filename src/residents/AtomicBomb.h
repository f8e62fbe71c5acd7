#pragma once
// AtomicBomb: the building's second, destructive ending. Under its cap the
// bomb opens a control panel with two key holes; with both keys in, the keys
// turn and the start button lights. Pressing it starts a countdown in real
// time (the game's time scale, a pause included, does not hold it back): a
// beep and the boom achievement, the explosion 10.5 s later, the camera shake
// and the white flash 0.6 s after that, and 3 s later the end screen with the
// bomb's closing message.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/UsableItem.h"

namespace hush {

class AudioClip;
class AudioSource;
class BoxCollider;
class GameOver1;

class AtomicBomb : public UsableItem {
 public:
  static constexpr const char* EVENT = "Annihilation GameOver";
  // The countdown's real-time steps: keys turn, button lights; explosion, flash, end screen.
  static constexpr float TURN_KEYS = 0.3f;
  static constexpr float LIGHT_BUTTON = 0.5f;
  static constexpr float COUNTDOWN = 10.5f;
  static constexpr float FLASH = 0.6f;
  static constexpr float END_SCREEN = 3.0f;

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  void Use() override { OpenPanel(); }
  void OpenPanel();
  void ClosePanel();
  void InsertKey(bool first);  // key hole 1 when `first`, else key hole 2
  void OffBtnSound();          // the unlit start button
  void OnBtnSound();           // the lit start button: the countdown

  // --- queries -----------------------------------------------------------------
  bool isArmed() const { return startAnnihilation && !animMove; }
  bool isCountingDown() const { return annihilationMove; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> bombPanel;
  Ref<GameObject> btnOff;
  Ref<GameObject> btnOn;
  Ref<GameObject> withoutKey_1;
  Ref<GameObject> withoutKey_2;
  Ref<GameObject> withKey_1;
  Ref<GameObject> withKey_2;
  Ref<GameObject> startKey_1;
  Ref<GameObject> startKey_2;
  Ref<GameObject> whitePanel;
  std::vector<Ref<GameObject>> disable;  // gone at the explosion; never the bomb or its parents
  int32_t keyCounter = 0;                // bomb keys picked up
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> btnClick;
  std::shared_ptr<AudioClip> insKey;
  std::shared_ptr<AudioClip> rotKey;
  std::shared_ptr<AudioClip> pick;
  std::shared_ptr<AudioClip> beep;
  Ref<GameOver1> go1;

 private:
  Routine StartBtn();
  Routine StartTheEnd();
  void Play(const std::shared_ptr<AudioClip>& clip, float volumeScale);
  static void Show(Ref<GameObject>& object, bool on);

  bool firstKeyHole = false;
  bool secondKeyHole = false;
  bool startAnnihilation = false;
  bool animMove = false;
  bool annihilationMove = false;
  Ref<BoxCollider> bc;
};

}  // namespace hush
