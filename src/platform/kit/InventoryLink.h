#pragma once
// InventoryLink: how kit code reaches the player's weapon inventory. The
// inventory is game code written on top of the kit, so the kit knows it only
// by its registered name, "PlayerWeapons", and talks to it through the
// registry's fields and operations. With no inventory in the scene every call
// is skipped and every read gives its fallback.
#include <string>
#include <nlohmann/json.hpp>

namespace hush {

class Component;

class InventoryLink {
public:
  static constexpr const char* TYPE_NAME = "PlayerWeapons";

  // The first live inventory in the loaded scenes, or null.
  static Component* Find();

  static int ReadInt(Component& inventory, const std::string& field, int fallback = 0);
  static bool ReadBool(Component& inventory, const std::string& field, bool fallback = false);
  // Calls a registered operation; false when it does not exist.
  static bool Call(Component& inventory, const std::string& op, const nlohmann::json& arg = nullptr);
};

}  // namespace hush
