/*
 * Puts the light in the render system while it is enabled and takes it out on disable, doing
 * nothing then if no system is found.
 */
#include "platform/render/Light.h"

#include "platform/engine/Registry.h"
#include "platform/render/RenderSystem.h"

namespace hush {

void Light::OnEnable() { RenderSystem::Current().Register(*this); }
void Light::OnDisable() {
  if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
}

HUSH_REGISTER(Light) {
  type.Base<Component>();
  type.Field("type", &Light::type);
  type.Field("color", &Light::color);
  type.Field("intensity", &Light::intensity);
  type.Field("range", &Light::range);
  type.Field("spotAngle", &Light::spotAngle);
}

}  // namespace hush
