#pragma once
// Usable: what the kit's use action asks of an item the player aims at and
// uses (lift buttons, bells, the code panel, the ladder, the key). The items
// are game code; their common base (core's UsableItem) implements this.
namespace hush {

class Usable {
 public:
  virtual ~Usable() = default;
  virtual void Use() = 0;
  // The ladder shows the ladder marker (or the locked one) instead of the use marker.
  virtual bool IsLadder() const { return false; }
};

}  // namespace hush
