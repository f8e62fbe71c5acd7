#pragma once
// PhonePanel: a telephone with its keypad view. Whatever is dialled, two to
// six keys bring ringing after a moment, then the busy tone, then the view
// closes. The matrix telephone, the first time it is picked up, silences its
// room's noise (it counts as one noise source) and turns the room into the
// scrolling matrix look.
#include <memory>
#include <string>
#include <vector>

#include "core/UsableItem.h"
#include "platform/render/Material.h"

namespace hush {

class AudioClip;
class AudioSource;
class BoxCollider;
class MeshRenderer;

class PhonePanel : public UsableItem {
 public:
  // Game-wide: the telephone in use; the view's buttons may belong to any telephone.
  static inline Ref<PhonePanel> pp;

  static constexpr float RING_AFTER = 1.5f;
  static constexpr float RINGING = 8.9f;
  static constexpr float BUSY = 4.8f;
  static constexpr float MATRIX_SPEED = 0.1f;

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  void Use() override;
  void OpenPanel();
  void PlusNumber(const std::string& number);
  void Cancel(int pos);  // the position is not used: the whole number goes
  void ClosePanel();

  // --- queries -----------------------------------------------------------------
  bool isRinging() const { return ring; }
  bool isMatrix() const { return second; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> phonePanel;  // with a UI image
  std::string currentNumber;
  std::shared_ptr<AudioClip> click;
  std::shared_ptr<AudioClip> dozvon;   // ringing
  std::shared_ptr<AudioClip> zanyato;  // busy
  Ref<AudioSource> gudokStart;         // its own clip is the dial tone
  bool matrix = false;
  Ref<GameObject> disableObj;
  std::vector<Ref<GameObject>> enableObj;
  std::vector<Ref<MeshRenderer>> inMatrix;
  Material tumbaMatrix;
  Ref<AudioSource> source;  // the room's noise

 private:
  Routine RingPhone();
  void MatrixTurn();
  void Tint(float alpha);

  Ref<BoxCollider> bc;
  bool ring = false;
  RoutineHandle r;
  bool second = false;
};

}  // namespace hush
