#include "doors/DoorLinks.h"

#include "core/GameController.h"
#include "platform/engine/Registry.h"

namespace hush {
namespace {

Component* HubService(Ref<Component> GameController::*service) {
  GameController* hub = GameController::Instance.Get();
  return hub ? ((*hub).*service).Get() : nullptr;
}

}  // namespace

Component* DoorLinks::PlayerWeapons() { return HubService(&GameController::playerWeapons); }
Component* DoorLinks::KeyManager() { return HubService(&GameController::keyManager); }
Component* DoorLinks::Achievements() { return HubService(&GameController::achievements); }

int DoorLinks::CurrentWeapon() {
  Component* weapons = PlayerWeapons();
  if (!weapons) return 0;
  const Registry& registry = Registry::Get();
  const TypeInfo* type = registry.TypeOf(*weapons);
  const FieldInfo* field = type ? registry.FindField(*type, "currentWeapon") : nullptr;
  if (!field) return 0;
  const nlohmann::json value = field->write(*weapons);
  return value.is_number_integer() ? value.get<int>() : 0;
}

Component* DoorLinks::FindAnswering(const GameObject& object, const std::string& op) {
  const Registry& registry = Registry::Get();
  for (Component* c : object.GetComponents<Component>()) {
    const TypeInfo* type = registry.TypeOf(*c);
    if (type && registry.FindOp(*type, op)) return c;
  }
  return nullptr;
}

void DoorLinks::SelectWeapon(int index) { Call(PlayerWeapons(), "SelectWeapon", index); }

void DoorLinks::PrevWeapon() { Call(PlayerWeapons(), "PrevWeapon"); }

bool DoorLinks::Call(Component* target, const std::string& op, const nlohmann::json& arg, nlohmann::json* result) {
  return target && Registry::Get().Call(*target, op, arg, /*quiet=*/false, result);
}

}  // namespace hush
