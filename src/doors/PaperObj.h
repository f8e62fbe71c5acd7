#pragma once
// PaperObj: a clue paper lying in the building. Using it opens the papers'
// view (Paper) on this paper's picture; which picture it is, and so whether it
// shows the code, Paper decides before the first frame.
#include <cstdint>

#include "core/UsableItem.h"

namespace hush {

class BoxCollider;

class PaperObj : public UsableItem {
 public:
  static constexpr const char* EVENT = "Open Paper";

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  void Use() override { OpenPaper(); }
  void OpenPaper();

  // --- queries -----------------------------------------------------------------
  bool wasRead() const { return read; }

  // --- fields ----------------------------------------------------------------------
  int32_t id = -1;  // which picture; -1 until Paper assigns one

 private:
  bool read = false;
  Ref<BoxCollider> col;
};

}  // namespace hush
