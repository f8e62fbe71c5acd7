#pragma once
// Door: a sliding door (the lift's cabin and landing doors). Opening slides it
// along `direction` with an eased tween; it closes by itself after `waitTime`.
// The tween reports back to UpdateOpenDoor / EndOpen and UpdateCloseDoor; the
// lift calls OpenDoor and CloseDoor.
#include "platform/engine/SceneScript.h"
#include "platform/math/Easing.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenSystem.h"

namespace hush {

struct TweenFunctions;

class Door : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Start() override;

  // --- operations --------------------------------------------------------------
  // Slides open from the closed position, whatever state the door is in.
  void OpenDoor();
  // Slides shut now unless it is already closed or closing.
  void CloseDoor();

  // --- tween callbacks ---------------------------------------------------------
  void UpdateOpenDoor(float f);
  void UpdateCloseDoor(float f);
  void EndOpen();

  // --- queries -----------------------------------------------------------------
  bool doorClosed() const { return _doorClosed; }

  // --- scene-set fields ----------------------------------------------------------
  float translateValue = 0;
  float easeTime = 0;
  EaseType ease = EaseType::Linear;
  float waitTime = 0;
  Vector3 direction{0, 0, 1};

 private:
  TweenFunctions Slide(void (Door::*update)(float), void (Door::*complete)());
  Routine WaitToClose();
  void StartClosing();
  void PlaySound() const;
  // `direction` turned from the door's own axes into world axes.
  Vector3 SlideAxis() const;

  Vector3 _startLocalPos{};
  Vector3 _endLocalPos{};
  TweenHandle _slide{};
  bool _doorClosed = true;
};

}  // namespace hush
