#pragma once
// CodePanel: the keypad beside the code door. Using it opens the keypad view;
// the player types four digits and presses OK. The right code (drawn once per
// device by Paper) opens the door, lets the zombie and its room into the flat
// and leaves the panel unlocked: later uses only open the door again.
#include <memory>
#include <string>
#include <vector>

#include "core/UsableItem.h"

namespace hush {

class AudioClip;
class AudioSource;
class BoxCollider;
class RotateDoor;
class Text;

class CodePanel : public UsableItem {
 public:
  static constexpr size_t CODE_LENGTH = 4;
  // What the panel expects until Paper hands it the drawn code before the first frame.
  static constexpr const char* PLACEHOLDER = "0000";

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  void Use() override { OpenPanel(); }
  void OpenPanel();
  void ClosePanel();
  // Keypad keys: one digit each.
  void Number(const std::string& number);
  void Delete();
  void OK();
  // Makes the code door automatic (bound in the scene).
  void OpenClosed();

  // --- queries -----------------------------------------------------------------
  bool isOpen() const { return open; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<RotateDoor> door;
  Ref<GameObject> codePanel;            // the keypad view
  std::vector<Ref<Text>> numberScreen;  // the four digit places, left to right
  std::string code = PLACEHOLDER;
  std::string currentCode;
  std::shared_ptr<AudioClip> click;
  std::shared_ptr<AudioClip> error;
  std::shared_ptr<AudioClip> success;
  Ref<Transform> zombie;
  Ref<Transform> zombieRoom;
  Ref<Transform> needEnable;  // the new parent of the zombie and its room

 private:
  void Play(const std::shared_ptr<AudioClip>& clip);
  void ClearScreen();
  void SetPlace(size_t index, const std::string& digit);

  Ref<AudioSource> source;
  Ref<BoxCollider> bc;
  bool open = false;
};

}  // namespace hush
