/*
 * Registers by name the same five fields that equality compares; a new field needs its own line
 * here.
 */
#include "platform/render/Material.h"

#include "platform/engine/Registry.h"

namespace hush {

HUSH_STRUCT(Material) {
  s.Field("color", &Material::color);
  s.Field("texture", &Material::texture);
  s.Field("textureOffset", &Material::textureOffset);
  s.Field("textureScale", &Material::textureScale);
  s.Field("emission", &Material::emission);
}

}  // namespace hush
