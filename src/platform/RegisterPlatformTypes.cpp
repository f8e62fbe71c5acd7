// Registers every component type, data struct and static reset of the engine
// and its services. One section per platform folder; add your line there.
#include "platform/RegisterPlatformTypes.h"

#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

// Each line names a type whose registration block stands in its own source file, as FuelHud has a
// HUSH_REGISTER block and FuelService a HUSH_STATIC_RESET one; a new type needs both the block and
// a line in a list like this. Within a section the components come first, then data structs, then
// static resets.
void RegisterPlatformTypes(Registry& registry) {
  // anim
  HUSH_ADD(registry, Animation);
  HUSH_ADD(registry, Animator);
  HUSH_ADD_RESET(registry, AnimatorControllers);

  // audio
  HUSH_ADD(registry, AudioListener);
  HUSH_ADD(registry, AudioSource);
  // A reset line stands for state kept outside any scene object, so a name can appear here without
  // being a component, as FuelService does in the fuel list.
  HUSH_ADD_RESET(registry, AudioClips);
  // Listed twice on purpose: the line above registers the component, this one the reset of its
  // static state. Dropping either leaves the other working alone.
  HUSH_ADD_RESET(registry, AudioListener);
  HUSH_ADD_RESET(registry, AudioMixer);

  // engine
  HUSH_ADD(registry, SceneScript);

  // kit
  HUSH_ADD(registry, BreakableProp);
  HUSH_ADD(registry, BrokenPieces);
  HUSH_ADD(registry, HealthComponent);
  HUSH_ADD(registry, WeaponFeel);
  HUSH_ADD(registry, KitWeapon);
  HUSH_ADD(registry, NpcBrain);
  HUSH_ADD(registry, PlayerAvatar);
  HUSH_ADD(registry, PlayerCamera);
  HUSH_ADD(registry, PlayerInput);
  HUSH_ADD(registry, PlayerUse);
  HUSH_ADD(registry, PlayerWalker);
  HUSH_ADD(registry, WeaponAimer);
  HUSH_ADD(registry, WeaponEffects);
  HUSH_ADD(registry, WeaponPickupItem);
  // The second entry for this type, for its static state; the first registers it as a component.
  HUSH_ADD_RESET(registry, HealthComponent);

  // nav
  HUSH_ADD(registry, NavMeshAgent);

  // physics
  HUSH_ADD(registry, BoxCollider);
  HUSH_ADD(registry, CapsuleCollider);
  HUSH_ADD(registry, CharacterController);
  HUSH_ADD(registry, Collider);
  HUSH_ADD(registry, Rigidbody);
  HUSH_ADD(registry, SphereCollider);

  // render
  HUSH_ADD(registry, Camera);
  HUSH_ADD(registry, Light);
  HUSH_ADD(registry, MeshRenderer);
  HUSH_ADD(registry, ParticleSystem);
  HUSH_ADD(registry, SkinnedMeshRenderer);
  // A data struct, not a component, hence the separate macro.
  HUSH_ADD_STRUCT(registry, Material);

  // scene
  HUSH_ADD_RESET(registry, PrefabLibrary);

  // tween
  HUSH_ADD(registry, CameraShake);

  // ui
  HUSH_ADD(registry, Button);
  HUSH_ADD(registry, Canvas);
  HUSH_ADD(registry, CanvasGroup);
  HUSH_ADD(registry, Graphic);
  HUSH_ADD(registry, Image);
  HUSH_ADD(registry, ModalView);
  HUSH_ADD(registry, RectTransform);
  HUSH_ADD(registry, Selectable);
  HUSH_ADD(registry, Slider);
  HUSH_ADD(registry, Text);
  HUSH_ADD(registry, Toggle);
  HUSH_ADD(registry, TouchButton);
  HUSH_ADD(registry, TouchLookArea);
  HUSH_ADD(registry, TouchStick);
  HUSH_ADD_STRUCT(registry, ColorBlock);
  // Has a reset only, with no component line in this section.
  HUSH_ADD_RESET(registry, Screen);

  // video
  HUSH_ADD(registry, VideoPlayer);
}

}  // namespace hush
