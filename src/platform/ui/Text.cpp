/*
 * Sets a label's defaults, dark grey and ignoring pointers, and copies its fields into the draw
 * item the renderer reads.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Registry.h"
#include "platform/ui/UIDrawItem.h"

namespace hush {

Text::Text() {
  color = {0.196f, 0.196f, 0.196f, 1};
  raycastTarget = false;
}

void Text::Describe(UIDrawItem& item) const {
  item.kind = UIDrawItem::Kind::Text;
  item.text = text;
  // Needs pixelsPerUnit already set in the item: size 14 at 2 pixels per unit gives 28.
  item.fontSize = static_cast<float>(fontSize) * item.pixelsPerUnit;
  item.alignment = alignment;
  item.bold = bold;
}

HUSH_REGISTER(Text) {
  type.Base<Graphic>();
  type.Field("text", &Text::text);
  type.Field("fontSize", &Text::fontSize);
  type.Field("alignment", &Text::alignment);
  type.Field("bold", &Text::bold);
  type.Op("SetText", &Text::SetText);
  type.Op("SetFontSize", &Text::SetFontSize);
}

}  // namespace hush
