#pragma once
// Image: a sprite or a flat colour in its rectangle. A Filled image shows
// only part of itself (a meter, a radial cooldown), by fillAmount along its
// fill method. The sprite is a path below assets/ that the renderer loads;
// an empty path draws the colour alone.
#include <string>

#include "platform/ui/Graphic.h"

namespace hush {

class Image final : public Graphic {
 public:
  // Stored as integers in scene files: never renumber.
  enum class Type { Simple = 0, Filled = 1 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

  // --- lifecycle -----------------------------------------------------------------
  void Awake() override;

  // --- operations ----------------------------------------------------------------
  void SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }
  void SetSprite(std::string path) { sprite = std::move(path); }

  // --- queries -------------------------------------------------------------------
  // Always within 0..1, whatever was written to the field.
  float FillAmount() const { return Mathf::Clamp01(fillAmount); }
  void Describe(UIDrawItem& item) const override;

  // --- scene-set fields ------------------------------------------------------------
  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  // Where filling starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;  // Radial360 only
};

}  // namespace hush
