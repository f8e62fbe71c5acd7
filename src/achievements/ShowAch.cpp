#include "achievements/ShowAch.h"

#include "achievements/Achievements.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Image.h"

namespace hush {

// An id outside 0..15 names no achievement, so it is never earned either.
void ShowAch::Show() {
  const Achievements* tracker = Achievements::Current();
  if (!tracker || !tracker->Earned(index)) return;
  if (Image* big = bigImage.Get()) {
    big->SetSprite(image);
    big->gameObject().SetActive(true);
  }
}

HUSH_REGISTER(ShowAch) {
  type.Base<SceneScript>();
  type.Field("index", &ShowAch::index);
  type.Field("image", &ShowAch::image);
  type.Field("bigImage", &ShowAch::bigImage);
  type.Op("Show", &ShowAch::Show);
}

}  // namespace hush
