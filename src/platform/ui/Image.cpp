/*
 * Copies an image's fields into a draw item and registers them for scenes. Awake clamps the loaded
 * fillAmount, and Describe reads it through the clamp again because the field is public and may be
 * written later.
 */
#include "platform/ui/Image.h"

#include "platform/engine/Registry.h"
#include "platform/ui/UIDrawItem.h"

namespace hush {

// A scene may hold any number; what is kept is what the meter can show.
void Image::Awake() { fillAmount = FillAmount(); }

void Image::Describe(UIDrawItem& item) const {
  item.kind = UIDrawItem::Kind::Image;
  item.sprite = sprite;
  item.imageType = type;
  item.fillMethod = fillMethod;
  // A Simple image reports 1, so a leftover fillAmount of 0.3 has no effect.
  item.fillAmount = type == Type::Filled ? FillAmount() : 1.0f;
  item.fillOrigin = fillOrigin;
  item.fillClockwise = fillClockwise;
}

HUSH_REGISTER(Image) {
  type.Base<Graphic>();
  type.Field("sprite", &Image::sprite);
  type.Field("type", &Image::type);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillOrigin", &Image::fillOrigin);
  type.Field("fillClockwise", &Image::fillClockwise);
  type.Op("SetFillAmount", &Image::SetFillAmount);
  type.Op("SetSprite", &Image::SetSprite);
}

}  // namespace hush
