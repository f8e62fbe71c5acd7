#pragma once
// PlayerUse: the use action, on the player's camera. Every frame it looks for
// the object under the crosshair within reach, shows the matching aim marker
// and, on a press of "use", uses that object once: the first enabled
// component on it that is Usable (platform/kit/Usable.h) gets Use(),
// otherwise a weapon pick-up there is taken. The ladder (IsLadder) shows the
// ladder marker or the locked-ladder marker, as the game's ladderUnlocked hook
// says.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/SceneScript.h"
#include "platform/kit/Usable.h"
#include "platform/physics/RaycastHit.h"

namespace hush {

class Component;
class Image;
class PlayerInput;

class PlayerUse : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  // Uses the object under the crosshair now; true when something was used.
  bool UseAimedObject();
  // Uses `object` wherever it is (the headless runner's "use" step); true
  // when it carried a usable item or a pick-up.
  bool UseObject(GameObject& object);
  // The same by reference string ("@/Lift/CallButton3") or scene path.
  bool UsePath(std::string reference);

  // --- queries -----------------------------------------------------------------
  GameObject* aimedObject() const { return _aimed.Get(); }
  // The usable item under the crosshair, or null.
  Component* aimedUsable() const { return _aimedUsable.Get(); }
  static Component* FindUsable(const GameObject& object);
  static Usable* UsableOf(Component* item) { return dynamic_cast<Usable*>(item); }

  // --- scene-set fields ----------------------------------------------------------
  float reach = 2.5f;
  int layerMask = ~0;
  Ref<Image> useMarker;
  Ref<Image> ladderMarker;
  Ref<Image> lockedLadderMarker;

  // Whether the ladder can be climbed (the game reads its key flag here).
  static inline std::function<bool()> ladderUnlocked;

 private:
  void FindInput();
  void Aim();
  void ShowMarkers();
  Transform* PlayerRoot() const;

  Ref<PlayerInput> _input;
  Ref<GameObject> _aimed;
  Ref<Component> _aimedUsable;
  std::vector<RaycastHit> _hits;  // kept: the use action aims every frame
};

}  // namespace hush
