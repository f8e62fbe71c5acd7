#pragma once
// PlayerWeapons: the player's inventory of weapons and carried items. Every
// thing the player can hold is a model under this object, listed once in the
// weapon order; its place there is its number, which the animals, the food,
// the cake and the bomb compare with `currentWeapon` (see WeaponNumbers.h).
// It switches between owned entries with the kit's animations, drops them as
// physical objects (which is how food is handed to an animal), and shows or
// hides the touch attack and select buttons. The weapons themselves (the
// swing, the blow) are the kit's KitWeapon on each entry.
#include <memory>
#include <vector>

#include "platform/engine/SceneScript.h"
#include "platform/kit/WeaponInventory.h"

namespace hush {

class Animator;
class AudioClip;
class AudioSource;
class KitWeapon;
class PlayerAvatar;
class PlayerCamera;
class PlayerInput;
class PlayerWalker;
class WeaponAimer;

class PlayerWeapons : public SceneScript, public WeaponInventory {
 public:
  // How long after a switch input is ignored, and the dip before the new entry comes in.
  static constexpr float SWITCH_BLOCK = 0.87f;
  static constexpr float SWITCH_DIP = 0.2f;
  // Input is ignored this long after a level load; the switch sound waits 1 s.
  static constexpr float LOAD_QUIET = 2;
  static constexpr float LOAD_SOUND_QUIET = 1;

  // --- lifecycle -------------------------------------------------------------
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // --- operations --------------------------------------------------------------
  // Brings entry `index` into the hands (a switch of 0.2 s). Refused, with the
  // integer 1 in the log, when the entry is not owned (0 excepted), cannot be
  // cycled to outside an off-hand throw, the walker hides its weapon, or a
  // grenade is being pulled. A request for the entry a running switch already
  // brings in does nothing.
  void SelectWeapon(int index, bool isOffhandThrow = false, bool endOffhandThrow = false);
  // The previous owned entry, wrapping round to the highest.
  void PrevWeapon();
  // The next owned entry, wrapping round to the lowest.
  void NextWeapon();
  // A doorway's: empties the hands, remembering what they held.
  void PutAwayWeapon() override;
  // Gives back what PutAwayWeapon took, when it is still owned and the hands
  // are still empty (the player leaves the doorway). Nothing taken: nothing given.
  void TakeBackWeapon() override;
  // Drops the entry as a physical object and returns it (null when the entry
  // is not owned or has nothing to drop as).
  GameObject* DropWeapon(int weapon);
  void UpdateTotalWeapons() override;
  void GiveAllWeaponsAndAmmo();
  void ShowMobileActionButtons() override;
  void ShowMobileSelectButtons() override;
  // One-value forms for button wiring and hush-sim.
  void SelectNumber(int index) override { SelectWeapon(index); }
  void DropNumber(int weapon) override { DropWeapon(weapon); }

  // --- queries -----------------------------------------------------------------
  int CurrentWeapon() const override { return currentWeapon; }
  int TotalWeapons() const override { return totalWeapons; }
  int MaxWeapons() const override { return maxWeapons; }
  bool IsSwitching() const override { return switching || IsRoutineRunning(_switch); }
  // Whether the player owns entry `number`.
  bool HaveWeapon(int number) const;
  // The kit weapon of entry `number`, or null past the order or without one.
  KitWeapon* Entry(int number) const;
  int WeaponCount() const { return static_cast<int>(weaponOrder.size()); }
  // Whether the game runs (the pause and the end screens set the smallest positive scale).
  static bool GameRuns();

  // --- scene-set fields and the state the kit reads and writes -----------------------
  Ref<GameObject> playerObj;
  Ref<GameObject> cameraObj;
  int firstWeapon = 0;
  int maxWeapons = 10;
  int backupWeapon = 1;
  int grenadeWeapon = 0;
  int currentGrenade = 0;
  int totalWeapons = 0;
  int currentWeapon = 0;
  std::vector<Ref<GameObject>> weaponOrder;
  std::vector<Ref<GameObject>> grenadeOrder;
  float switchTime = 0;
  float sprintSwitchTime = 0;
  bool switching = false;
  bool displayingGrenade = false;
  bool sprintSwitching = false;
  float grenDisplayTime = 0;
  bool proneMove = false;
  bool cameraToggleState = false;
  float cameraToggleTime = 0;
  bool dropWeapon = false;
  bool deadDropped = false;
  std::shared_ptr<AudioClip> changesnd;
  bool audioPaused = false;
  Ref<Transform> sunLightObj;
  int prevWepToGrenIndex = 0;
  bool pullGrenadeState = false;
  bool grenadeThrownState = false;
  bool offhandThrowActive = false;
  std::vector<Ref<GameObject>> actionButtons;
  std::vector<Ref<GameObject>> selectButtons;
  bool cantAttack = false;
  // Layer of the thrown copies. They leave from inside the player's own body,
  // so that body does not touch this layer; -1 keeps the template's layer.
  int dropLayer = -1;

 private:
  friend struct WeaponHands;  // what a switch does to the kit around the inventory
  void FindRig();
  void FindSun();
  void ApplyCakeRule();
  void ResetViewAfterCameraToggle();
  bool InputAllowed() const;
  void HandleInput();
  void HandleSelectInput();
  void HandleNumberKeys();
  void UpdateTimers();
  void UpdateSoundPause();
  bool Refused(int index, bool isOffhandThrow) const;
  bool Qualifies(int number, bool skipBackup) const;
  Routine Switch(int index, bool isOffhandThrow, bool endOffhandThrow);
  GameObject* SpawnDrop(const KitWeapon& weapon, float force);
  bool Dead() const;
  bool SprintLike() const;  // running, or moving prone
  bool Pressed(const char* action) const;
  AudioSource* SecondSource() const;
  static void ShowAll(const std::vector<Ref<GameObject>>& objects, bool show);

  Ref<Transform> _mainCam;
  Ref<PlayerCamera> _camera;
  Ref<PlayerInput> _input;
  Ref<PlayerWalker> _walker;
  Ref<PlayerAvatar> _avatar;
  Ref<WeaponAimer> _aimer;
  Ref<KitWeapon> _weapon;  // the entry in hand
  std::vector<Ref<KitWeapon>> _weaponList;
  std::vector<Ref<AudioSource>> _aSources;
  std::vector<Vector3> _rest;  // each entry's local position as the scene placed it
  Ref<AudioSource> _aSource;   // the switch sound, heard flat
  RoutineHandle _switch;
  int _switchTarget = -1;
  int _takenAway = -1;  // what a doorway put away
};

}  // namespace hush
