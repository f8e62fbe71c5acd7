#pragma once
// WeaponInventory: what the kit (pick-ups, weapons) and the doors ask of the
// player's weapon inventory. The inventory is game code written on top of the
// kit; its component implements this beside SceneScript:
//   class PlayerWeapons : public SceneScript, public WeaponInventory { ... };
// With no inventory in the scene every call is skipped.
namespace hush {

class Component;

class WeaponInventory {
 public:
  virtual ~WeaponInventory() = default;

  // --- queries -------------------------------------------------------------------
  virtual int CurrentWeapon() const = 0;  // the number of the weapon in hand; 0: empty hands
  virtual int TotalWeapons() const = 0;
  virtual int MaxWeapons() const = 0;
  virtual bool IsSwitching() const = 0;  // a weapon change is under way

  // --- operations ------------------------------------------------------------------
  // Takes weapon `number` in hand (both off-hand flags false).
  virtual void SelectNumber(int number) = 0;
  // A doorway empties the hands and remembers what they held; leaving it
  // gives that back if it is still owned and the hands are still empty.
  virtual void PutAwayWeapon() = 0;
  virtual void TakeBackWeapon() = 0;
  // Drops weapon `number` as a physical object.
  virtual void DropNumber(int number) = 0;
  virtual void UpdateTotalWeapons() = 0;
  virtual void ShowMobileActionButtons() = 0;
  virtual void ShowMobileSelectButtons() = 0;

  // The first active, enabled inventory in the loaded scenes, or null.
  static WeaponInventory* Find();
  // The component that carries this inventory (its weapons are its children).
  Component& component();
};

}  // namespace hush
