#pragma once
// WeaponNumbers: the places in the player's weapon order that the rest of the
// game recognises. The animals, the food, the cake and the bomb compare the
// number in hand with these, so they are fixed here and in the building.
namespace hush {

struct WeaponNumbers {
  static constexpr int EMPTY_HANDS = 0;
  static constexpr int FISTS = 1;  // the backup: never dropped, never counted
  static constexpr int BAT = 2;
  static constexpr int PAN = 3;
  static constexpr int FISH = 9;  // the cat's
  static constexpr int SAUSAGE = 12;
  static constexpr int CAKE = 15;
  static constexpr int BOMB_TOOL = 18;
  static constexpr int COUNT = 19;  // length of the building's weapon order
};

}  // namespace hush
