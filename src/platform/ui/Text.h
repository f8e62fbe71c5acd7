#pragma once
// Text: a label drawn in its rectangle (scores, counters, end-screen lines).
// The text is kept byte for byte as UTF-8. Labels let pointers through unless
// raycastTarget is switched on, so a score over the look area steals nothing.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace hush {

class Text final : public Graphic {
 public:
  Text();

  // --- operations ----------------------------------------------------------------
  void SetText(std::string value) { text = std::move(value); }
  void SetFontSize(int size) { fontSize = size; }

  // --- queries -------------------------------------------------------------------
  void Describe(UIDrawItem& item) const override;

  // --- scene-set fields ------------------------------------------------------------
  std::string text;
  int fontSize = 14;  // in UI units: the canvas scale turns it into pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
};

}  // namespace hush
