#pragma once
// HubService: how a subsystem hands the hub one of its services. Called from
// the subsystem's registration function, where the service's class is
// complete, it adds the hub's scene field for it and, unless the service is
// scene-set only, the search that fills an empty reference at the hub's Awake
// (the first active one in the loaded scenes):
//
//   HubService(registry, "playerWeapons", &GameController::playerWeapons);
//   HubService(registry, "superHit", &GameController::superHit, HubSearch::SceneSetOnly);
//
// A scene reference may name the object ("@/Weapons") or the component
// ("@/Hub:PlayerWeapons"); either lands on the service.
#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace hush {

enum class HubSearch { FirstActive, SceneSetOnly };

template <class T>
void HubService(Registry& registry, const char* field, Ref<T> GameController::*member,
                HubSearch search = HubSearch::FirstActive) {
  static_assert(std::is_base_of_v<Component, T>, "a hub service is a component");
  registry.Extend<GameController>().Field(field, member);
  if (search == HubSearch::SceneSetOnly) return;
  GameController::AddServiceSearch([member](GameController& hub) {
    Ref<T>& service = hub.*member;
    if (!service) service.Reset(FindObjectOfType<T>());
  });
}

}  // namespace hush
