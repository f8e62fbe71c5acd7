/*
 * Binds the ColorBlock colours and multiplier to field names, which must keep matching the keys
 * used in scene files.
 */
#include "platform/ui/ColorBlock.h"

#include "platform/engine/Registry.h"

namespace hush {

HUSH_STRUCT(ColorBlock) {
  s.Field("normalColor", &ColorBlock::normalColor);
  s.Field("highlightedColor", &ColorBlock::highlightedColor);
  s.Field("pressedColor", &ColorBlock::pressedColor);
  s.Field("disabledColor", &ColorBlock::disabledColor);
  s.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

}  // namespace hush
